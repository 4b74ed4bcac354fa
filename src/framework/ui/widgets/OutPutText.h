#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

inline namespace CFramework {

/// Beside a Text: types it out a character at a time, on game time. A run of markup appears whole.
class OutPutText final : public Component {
public:
    /// Runs of markup by the byte at which each starts.
    using Runs = std::map<size_t, std::string>;

    float updateGap = 0.1f;
    QUELLAN_FIELDS(updateGap);

    static Runs GetAllRichTextIndex(std::string_view text);

    /// Starts typing.
    void SetText(std::string text);
    /// What shows so far.
    const std::string& GetText() const;
    void FinishTxt();
    bool IsFinishTxtAnim() const { return isFinishTxtAnim_; }

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void Show(size_t bytes) const;

    std::string fullText_;
    Runs runs_;
    /// How many bytes the next step shows.
    size_t index_ = 0;
    double lastUpdateTime_ = 0;
    bool isFinishTxtAnim_ = false;
};

}  // namespace CFramework
