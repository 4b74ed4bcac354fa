/*
 * Turns a tap on a star into a stored rating, and the rate button into a review, a mail or a shake
 * of the stars. The rating set by LightUp decides which of these Rate chooses. Closing the panel
 * records that the player has been asked, whether or not a rating was given.
 */
#include "services/system/panels/RateUsPanel.h"

#include "Settings.h"
#include "data/Const.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/Links.h"
#include "platform/StoreListing.h"
#include "player/DataStatic.h"
#include "player/Ledger.h"
#include "player/PlayerModel.h"
#include "player/PlayerRecordModel.h"
#include "player/PropModel.h"
#include "services/system/FeedbackMail.h"

QUELLAN_COMPONENT(RateUsPanelCom);

namespace {

constexpr int kBestRating = 5;
constexpr int kThankYouGems = 10;
constexpr float kMaskFadeSeconds = 2;
constexpr float kShakeSeconds = 0.5f;
constexpr Vec3 kShake(1.2f);

void OpenStorePage() { platform::Get<platform::Links>().Open(std::string(QUELLAN_STORE_URL) + QUELLAN_PACKAGE_ID); }

void AskForReview() {
    using Error = const std::optional<std::string>&;
    // The review takes two steps, a request and then a launch, and an error in either one opens
    // the store page instead.
    platform::Get<platform::StoreListing>().RequestReviewFlow([](Error requestError) {
        if (requestError) {
            Log::Info("requestFlowOperation:" + *requestError);
            return OpenStorePage();
        }
        platform::Get<platform::StoreListing>().LaunchReviewFlow([](Error launchError) {
            if (launchError) OpenStorePage();
        });
    });
}

}  // namespace

void RateUsPanel::Init() {
    for (int stars = 1; stars <= kBestRating; ++stars) {
        // Children count from 0 and ratings from 1, so child 4 gives five stars. Each closure
        // holds its own copy of the number.
        m_panel->Stars->Child(stars - 1)->Find<SurpButton>("")->onClick.Add(
            Closure(this, [=, this] { LightUp(stars); }));
    }
    m_panel->RateBtn->onClick.Add(Bind(this, &RateUsPanel::Rate));
    CloseOn(m_panel->CloseBtn);

    // The mask's own alpha is the fade's target, so it has to be read before the mask is made
    // transparent.
    const Color shade = m_panel->Mask->GetColor();
    m_panel->Mask->SetColor(shade.WithAlpha(0));
    Tween::Fade(m_panel->Mask->OwnerRef(), shade.a, kMaskFadeSeconds).SetEase(Ease::Linear);
}

void RateUsPanel::Close() {
    DataStatic::playerRecord->SetIsScore(true);
    // The gems reach the disk within seconds; so must the mark that they have been paid.
    DataStatic::playerRecord->Save();
    UIPanel::Close();
}

void RateUsPanel::LightUp(int stars) {
    stars_ = stars;
    const bool delighted = stars == kBestRating;
    m_panel->Smile->SetSprite(Format("RateUs/face_{0}_star", stars));
    m_panel->MessageText->SetText(Localize(delighted ? "RateUsPanel_FiveStarMessage" : "RateUsPanel_MessageText"));
    m_panel->RateText->SetText(Localize(delighted ? "RateUsPanel_RateText" : "RateUsPanel_Feedback"));
    m_panel->RateBtn->GetComponent<Image>()->SetSprite(delighted ? "RateUs/btn_orange" : "RateUs/btn_blue");
    for (int i = 0; i < kBestRating; ++i) {
        // With three stars, children 0 to 2 are lit and 3 and 4 stay grey.
        m_panel->Stars->Child(i)->GetComponent<Image>()->SetSprite(i < stars ? "RateUs/star" : "RateUs/star_grey");
    }
}

void RateUsPanel::Rate() {
    if (stars_ == 0) {
        // A shake still running is finished first, so quick presses do not start the next one from
        // a displaced position.
        Tween::FinishAll(m_panel->Stars);
        Tween::PunchPosition(m_panel->Stars, kShake, kShakeSeconds);
        return;
    }
    stars_ == kBestRating ? AskForReview() : OpenFeedbackMail();
    CloseSelf();
    // The named object lives until the function returns, so it spans the payment below.
    const Ledger::SourceScope source(Ledger::Source::Feedback);
    DataStatic::player->AddProp(PropModel::New(Const::Gem, kThankYouGems), true);
}
