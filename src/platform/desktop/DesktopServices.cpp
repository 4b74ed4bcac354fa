/*
 * Registers one desktop implementation for each service interface, in an order that matters at the
 * start: locale clean-up, then the preferences, then the rest. The audience decides whether links
 * and reminders reach other programs or are merely recorded.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/core/Paths.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FileRemoteConfig.h"
#include "platform/desktop/Launch.h"
#include "platform/desktop/LocalGameService.h"
#include "platform/desktop/LocalReports.h"
#include "platform/desktop/PhoneOnlyServices.h"
#include "platform/desktop/SqlitePreferences.h"

namespace platform {
namespace {

void NotifyDesktop(const Notification& notification) {
    const std::string title = notification.title.empty() ? "Quellan" : notification.title;
    // The "--" ends the options, so a title that begins with a dash is still taken as text. The
    // result is ignored: without notify-send the reminder just does not appear.
    Launch({"notify-send", "--app-name=Quellan", "--", title, notification.text});
}

}  // namespace

void ProvideDesktopServices(Audience audience) {
    using std::make_unique;
    // Before any library has read the locale.
    DropUnreadableLocale();
    const std::filesystem::path& data = Paths::Data();

    // First, so that a second game on this folder stops before it has touched anything in it.
    Withdraw<Preferences>();
    // The new store is built before Provide receives it, so an earlier one would still be alive at
    // that moment had it not been withdrawn.
    Provide<Preferences>(make_unique<SqlitePreferences>(data));
    Provide<GameService>(make_unique<LocalGameService>());

    Provide<Device>(make_unique<DesktopDevice>());
    Provide<Http>(make_unique<CurlHttp>());
    Provide<Haptics>(make_unique<SilentHaptics>());
    Provide<StoreListing>(make_unique<NoStoreListing>());
    // The order is the precedence: a key in the data folder's file overrides the same key in the
    // one shipped with the assets.
    Provide<RemoteConfig>(make_unique<FileRemoteConfig>(
        std::vector{Paths::Assets() / "remote-config.json", data / "remote-config.json"}));

    Provide<Analytics>(make_unique<LocalAnalytics>(data / "reports/analytics.jsonl"));
    Provide<SecondAnalytics>(make_unique<LocalSecondAnalytics>(data / "reports/analytics-second.jsonl"));
    Provide<Attribution>(make_unique<LocalAttribution>(data / "reports/attribution.jsonl"));
    Provide<CrashReports>(make_unique<LocalCrashReports>(data / "reports/crashes.jsonl"));
    Provide<SocialNetwork>(make_unique<LocalSocialNetwork>());

    if (audience == Audience::Player) {
        Provide<Links>(make_unique<DesktopLinks>());
        Provide<Notifications>(make_unique<DesktopNotifications>(NotifyDesktop));
    } else {
        Provide<Links>(make_unique<RecordedLinks>());
        // With no notifier, Schedule starts no thread and only adds to the pending list.
        Provide<Notifications>(make_unique<DesktopNotifications>());
    }
}

}  // namespace platform
