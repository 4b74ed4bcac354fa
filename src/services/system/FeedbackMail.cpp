/*
 * Builds a mail link from the remotely configured address and a versioned subject, then opens it,
 * with a hint naming the address in case no program takes it.
 */
#include "services/system/FeedbackMail.h"

#include "Settings.h"
#include "data/ConstStr.h"
#include "engine/core/Format.h"
#include "framework/localization/Localize.h"
#include "framework/services/Mgr.h"
#include "framework/utils/Extend.h"
#include "platform/Http.h"
#include "services/config/RemoteConfigManager.h"
#include "services/system/OpenLink.h"

void OpenFeedbackMail(std::string_view subjectEnd) {
    using platform::EscapeUrlValue;
    // The address comes from outside; unescaped, it could add recipients or attachments to the link.
    const std::string address =
        ReplaceAll(EscapeUrlValue(Mgr::remoteMgr->GetStringValue(RemoteKey::MAIL_URL)), "%40", "@");
    const std::string subject = std::string("QuellanInc ") + QUELLAN_VERSION + std::string(subjectEnd);
    // The subject is escaped as a whole, including the caller's ending; the hint shows the address
    // unescaped, for reading.
    OpenLink(Format(ConstStr::MailUrl, address, EscapeUrlValue(subject)),
             Localize("Links_NoMailProgram", Mgr::remoteMgr->GetStringValue(RemoteKey::MAIL_URL)));
}
