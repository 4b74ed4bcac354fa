#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class PlayerModel;
class PlayerRecordModel;
class ShopModel;
class TutorialModel;
struct PlayerInfo;
struct PlayerRecordInfo;
struct ShopInfo;
struct TutorialInfo;

/// The live game state: the four main save records, their models and a few process-wide flags.
class DataStatic {
public:
    // Null before `Init`. A cloud load replaces all four, so nobody else should keep one for long.
    static inline std::shared_ptr<PlayerModel> player;
    static inline std::shared_ptr<TutorialModel> tutorial;
    static inline std::shared_ptr<PlayerRecordModel> playerRecord;
    static inline std::shared_ptr<ShopModel> shop;

    static inline float lastGerFreeMoneyTime = 0;  ///< Game time; 0 for never.
    static inline bool FirstLoadFinish = false;
    static inline bool ShowGiftBag = false;
    static inline bool ShowLogView = false;
    static inline double InsterCD = 0;  ///< Least seconds between two interstitial adverts.
    static inline std::string InsterLastOpenTime;
    static inline std::int64_t AB_TEST_IAP = 1;  ///< The A/B group that filters the tables.
    static inline std::string Adid;
    static inline int SuperMarketUnlockTime = 0;
    static inline int WorkShopUnlockTime = 0;
    static inline bool IsDebug = false;
    static inline bool isDebuggerModel = false;  ///< Adds lines to the log.
    static inline std::string FUID;              ///< The analytics service's id of this install.
    static inline bool IsInited = false;
    static inline bool ReportCrashlytics = false;
    static inline int ReportLogType = 4;           ///< The one kind that is reported: exceptions.
    static inline double ReportTimeInterval = -1;  ///< Negative for never.
    static inline bool IsOpenNetConnect = false;

    /// Loads the records, builds the models and starts the autosave.
    static void Init();

    static const std::shared_ptr<PlayerInfo>& GetPlayerInfo() { return playerInfo_; }
    static const std::shared_ptr<TutorialInfo>& GetTutorialInfo() { return tutorialInfo_; }
    static const std::shared_ptr<PlayerRecordInfo>& GetRecordInfo() { return playerRecordInfo_; }
    static const std::shared_ptr<ShopInfo>& GetShopInfo() { return shopInfo_; }

    // Each replaces a record and rebuilds its model. None saves.
    static void SetPlayerInfo(std::shared_ptr<PlayerInfo> info);
    static void SetTutorialInfo(std::shared_ptr<TutorialInfo> info);
    static void SetRecordInfo(std::shared_ptr<PlayerRecordInfo> info);
    static void SetShopInfo(std::shared_ptr<ShopInfo> info);

    static void AutoSave();
    static void RefreshInsterCD();

    /// The JSON of the live record with that entry name, such as "PlayerInfo". Throws for any
    /// other name, and before `Init`.
    static std::string RecordJson(std::string_view name);

private:
    static void OnUpdate();

    static inline float lastSaveTime_ = 0;
    static inline std::shared_ptr<PlayerInfo> playerInfo_;
    static inline std::shared_ptr<TutorialInfo> tutorialInfo_;
    static inline std::shared_ptr<PlayerRecordInfo> playerRecordInfo_;
    static inline std::shared_ptr<ShopInfo> shopInfo_;
};
