/*
 * Lights and clears slash-separated paths in a red point tree that is reached through static
 * functions, so the tests share its state and each keeps to its own top-level name.
 */
#include <gtest/gtest.h>

#include "framework/reddot/RedPointHandler.h"

namespace {

using enum eRedPointType;
using Tree = RedPointHandler;

struct Badge final : IRedPointNodeReciever {
    void SetRed(eRedPointType type) override { shown = type; }
    eRedPointType shown = None;
};

TEST(RedPoints, AnAncestorStaysLitUntilItsLastLeafIsCleared) {
    Badge shop;
    Tree::Regist("Shop", shop);
    Tree::TriggerRed("Shop/FreeGem", Red);
    EXPECT_EQ(shop.shown, Red);
    Tree::TriggerRed("Shop/FreeGem1/Deep", New);
    EXPECT_EQ(shop.shown, New);
    // This path merely begins with the same letters as Shop. It stays lit to the end, so the final
    // None shows that whole path segments are matched, not prefixes.
    Tree::TriggerRed("Shopping/Other", Red);

    Tree::TriggerRed("Shop/FreeGem", None);
    EXPECT_FALSE(Tree::IsNodeRed("Shop/FreeGem"));
    EXPECT_EQ(shop.shown, New);
    Tree::TriggerRed("Shop/FreeGem1/Deep", None);
    EXPECT_EQ(shop.shown, None);
}

TEST(RedPoints, ANodeIsLitForItselfOrForAChild) {
    Tree::TriggerRed("Manager", Red);
    Tree::TriggerRed("Manager/Left", Red);
    Tree::TriggerRed("Manager/Left", None);
    EXPECT_TRUE(Tree::IsNodeRed("Manager"));

    Tree::TriggerRed("Manager/Left", Red);
    // Clearing a node takes away only its own light; Left still keeps it lit.
    Tree::TriggerRed("Manager", None);
    EXPECT_TRUE(Tree::IsNodeRed("Manager"));
    Tree::TriggerRed("Manager/Left", None);
    EXPECT_FALSE(Tree::IsNodeRed("Manager"));
}

TEST(RedPoints, ABadgeFollowsOnlyItsLatestPathAndOnlyWhileItLives) {
    {
        Badge row;
        Tree::Regist("List/A", row);
        // Registering again takes row off List/A, which is why lighting that path changes the tree
        // but not the badge.
        Tree::Regist("List/B", row);
        Tree::TriggerRed("List/A", Red);
        EXPECT_EQ(row.shown, None);
        EXPECT_TRUE(Tree::IsNodeRed("List/A"));
        Tree::TriggerRed("List/B", Red);
        EXPECT_EQ(row.shown, Red);
    }
    EXPECT_EQ(Tree::GetNode("List/B")->reciever, nullptr);
}

}  // namespace
