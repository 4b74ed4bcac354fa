/// Row types of the data format for which the file has no table yet.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

/// A kind of passer-by.
struct PeopleData {
    // Without these initialisers a default-made row would hold indeterminate numbers.
    int Id = 0;
    int PeopleType = 0;
    int SumCoins = 0;
    float MinWalkSpeed = 0;
    float MaxWalkSpeed = 0;
    std::string Prefab;
    int peopleLevel = 0;

    // Repeats the members in declaration order; a member added above joins this list only if it is
    // named here too.
    QUELLAN_FIELDS(Id, PeopleType, SumCoins, MinWalkSpeed, MaxWalkSpeed, Prefab, peopleLevel);
};

/// The name and picture of a prop.
struct PropsData {
    int Id = 0;
    std::string Icon;
    std::string NameKey;

    QUELLAN_FIELDS(Id, Icon, NameKey);
};

/// Tuning of a supermarket.
struct ShopData {
    int Id = 0;
    int ShopType = 0;
    // Held as text, unlike the numbers around it, so it has to be parsed before any arithmetic.
    std::string UnlockCost;
    int InitSNum = 0;
    int MaxSNum = 0;
    // The lists start empty and nothing here ties their lengths together, so check each one's size
    // before indexing it.
    std::vector<int> Products;
    std::vector<int> UnlockStoreLvl;
    std::vector<int> StoreModelLvl;
    float PProduceSec = 0;
    float PProduceSecUp = 0;
    std::string PCDUpCoin;
    float PCDUpPow = 0;
    int PMaxLv = 0;
    std::string PFIT;
    std::string PFITUp;
    std::string PFITUpCoin;
    float PFITUpPow = 0;
    std::vector<int> PFITUpMulti;
    float SPersonSec = 0;
    float SPersonSecUp = 0;
    int SMaxLv = 0;
    std::string SPersonUpCoin;
    float SPersonUpPow = 0;
    std::vector<int> PpUnlockShopModelLv;
    // The entries are text, while the other lists in this row hold ints.
    std::vector<std::string> SpUnlockCoin;
    std::vector<int> MaxQueueNum;
    std::vector<int> MaxGoods;

    // All the members above appear here, again in declaration order.
    QUELLAN_FIELDS(Id, ShopType, UnlockCost, InitSNum, MaxSNum, Products, UnlockStoreLvl, StoreModelLvl, PProduceSec,
                   PProduceSecUp, PCDUpCoin, PCDUpPow, PMaxLv, PFIT, PFITUp, PFITUpCoin, PFITUpPow, PFITUpMulti,
                   SPersonSec, SPersonSecUp, SMaxLv, SPersonUpCoin, SPersonUpPow, PpUnlockShopModelLv, SpUnlockCoin,
                   MaxQueueNum, MaxGoods);
};
