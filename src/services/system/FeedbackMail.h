#pragma once

#include <string_view>

/// Opens a mail to the support address. Its subject is the game's name and version, followed by `subjectEnd`.
void OpenFeedbackMail(std::string_view subjectEnd = "");
