/*
 * Keeps the state of the red dots in one map from path to node and passes changes on to the
 * badges. A trigger goes through `SetNodeRed` to `SetNodeNParent`, which sets the node and walks
 * up the parent paths. `GetNode` creates what is missing on the way, so lighting "Shop/FreeGem"
 * also makes "Shop". `isSelf` marks where a light comes from and `type` what is shown; whether a
 * branch is clean is judged by `isSelf` alone.
 */
#include "framework/reddot/RedPointHandler.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

inline namespace CFramework {
namespace {

/// Ordered by path, which keeps the descendants of a node together.
using Tree = std::map<std::string, RedPointHandler::NodePtr, std::less<>>;

Tree& Nodes() {
    // Never destroyed: badges leave the tree in their destructors, which may run while the process exits.
    static auto& nodes = *std::make_unique<Tree>().release();
    return nodes;
}

RedPointNode* NodeOf(const IRedPointNodeReciever& badge) {
    const auto found = std::ranges::find(Nodes(), &badge, [](const auto& entry) { return entry.second->reciever; });
    return found == Nodes().end() ? nullptr : found->second.get();
}

void Detach(const IRedPointNodeReciever& badge) {
    if (RedPointNode* node = NodeOf(badge)) node->reciever = nullptr;
}

// "Shop/FreeGem" gives "Shop", and "Shop" gives the empty path, for which `GetNode` returns null;
// that ends the walk up the ancestors.
std::string_view ParentOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

IRedPointNodeReciever::~IRedPointNodeReciever() { Detach(*this); }

RedPointNode::RedPointNode(IRedPointNodeReciever* badge, std::string_view nodePath)
    : reciever(badge), parentPath(ParentOf(nodePath)), path(nodePath) {}

void RedPointNode::SetRed(eRedPointType newType) {
    type = newType;
    if (reciever) reciever->SetRed(type);
}

void RedPointHandler::TriggerRed(std::string_view path, eRedPointType type) {
    // The shared pointer keeps the node alive even if a badge unregisters the path while it is
    // being set.
    if (const NodePtr node = GetNode(path)) SetNodeRed(*node, type);
}

void RedPointHandler::TriggerRed(std::string_view path, bool lit) {
    TriggerRed(path, lit ? eRedPointType::Red : eRedPointType::None);
}

void RedPointHandler::Regist(std::string_view path, IRedPointNodeReciever& badge) {
    const NodePtr node = GetNode(path);
    // An empty path returns before `Detach`, so the badge keeps the node it had.
    if (!node || node->reciever == &badge) return;
    Detach(badge);
    node->reciever = &badge;
}

void RedPointHandler::UnRegister(std::string_view path) {
    if (const auto found = Nodes().find(path); found != Nodes().end()) Nodes().erase(found);
}

RedPointHandler::NodePtr RedPointHandler::GetNode(std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto found = Nodes().find(path); found != Nodes().end()) return found->second;
    return Nodes().emplace(path, std::make_shared<RedPointNode>(nullptr, path)).first->second;
}

bool RedPointHandler::HasNode(std::string_view path) { return Nodes().contains(path); }

// `New` counts as red here too. Asking creates a missing node, so the message appears only for the
// empty path.
bool RedPointHandler::IsNodeRed(std::string_view path) {
    const NodePtr node = GetNode(path);
    if (!node) Log::Info("Cant find node at path:" + std::string(path));
    return node && node->type != eRedPointType::None;
}

std::vector<RedPointHandler::NodePtr> RedPointHandler::GetChildren(const RedPointNode& node) {
    const std::string prefix = node.path + '/';
    std::vector<NodePtr> children;
    // The slash in the prefix keeps out "Shop2"; the parent check below drops grandchildren such
    // as "Shop/A/B".
    for (auto it = Nodes().lower_bound(prefix); it != Nodes().end() && it->first.starts_with(prefix); ++it) {
        if (it->second->parentPath == node.path) children.push_back(it->second);
    }
    return children;
}

bool RedPointHandler::IsNodeAllClean(const RedPointNode& node) {
    return !node.isSelf &&
           std::ranges::all_of(GetChildren(node), [](const NodePtr& child) { return IsNodeAllClean(*child); });
}

void RedPointHandler::SetNodeRed(RedPointNode& node, eRedPointType type) {
    if (type != eRedPointType::None) return SetNodeNParent(node, type, true);
    // Reset first, or the node would count as lit by itself in the check below. If a child is
    // still lit, the node keeps its type.
    node.isSelf = false;
    if (IsNodeAllClean(node)) SetNodeNParent(node, type, false);
}

void RedPointHandler::SetNodeNParent(RedPointNode& node, eRedPointType type, bool isSelf) {
    const bool clearing = type == eRedPointType::None;
    node.isSelf = isSelf && !clearing;
    node.SetRed(type);
    for (NodePtr ancestor = GetNode(node.parentPath); ancestor; ancestor = GetNode(ancestor->parentPath)) {
        // With "Shop/A" and "Shop/B" lit, clearing A stops at "Shop" because B has `isSelf`.
        // Ancestors further up have B below them too, so they need no check. Clearing B afterwards
        // clears "Shop" as well.
        if (clearing && !IsNodeAllClean(*ancestor)) return;
        ancestor->SetRed(type);
    }
}

std::string RedPointHandler::GetPath(const IRedPointNodeReciever& badge) {
    if (const RedPointNode* node = NodeOf(badge)) return node->path;
    Log::Error("Not right path!");
    return {};
}

std::string RedPointHandler::GetParentPath(const IRedPointNodeReciever& badge) {
    if (const RedPointNode* node = NodeOf(badge)) return node->parentPath;
    Log::Error("No right path!");
    return {};
}

}  // namespace CFramework
