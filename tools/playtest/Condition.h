#pragma once

#include <functional>
#include <string>

#include "Play.h"

/// Something that a script waits for or expects.
struct Condition {
    std::function<bool()> holds;
    /// How things stand, for the report when it does not hold.
    std::function<std::string()> describe;

    /// Reads one from the words; docs/playtest.md lists the forms.
    static Condition Parse(Play& play, Words& words);
};

/// A word of a script with what `note` kept in place of "$name", "$name+5" or "$name-5".
std::string Expected(const Play& play, const std::string& word);

/// The `state` line.
std::string StateJson(const Play& play);
/// The value of a key of the state ("money"), of a record ("PlayerInfo.Chapters.0.id") or of a
/// label ("text:TopPanel/Money"), or how often a file of the data folder holds a text ("count:FILE:TEXT").
std::string ReadKey(const Play& play, const std::string& key);

/// The id of the running tutorial step, or -1.
int GuideStep();
bool IsGuidePassed(int id);
