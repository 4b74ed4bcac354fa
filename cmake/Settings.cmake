# Keys, tokens and addresses of a build. Each is a cache variable (-DQUELLAN_SAVE_KEY=...) and a
# string constant of the same name in "Settings.h".

set(settings_header "#pragma once\n")

macro(quellan_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND settings_header "inline constexpr const char* ${name} = R\"setting(${${name}})setting\";\n")
endmacro()

quellan_setting(QUELLAN_VERSION "${PROJECT_VERSION}" "The version that the game reports")
quellan_setting(QUELLAN_SAVE_KEY "violetteardropwithagoldentuftyum" "The 32 letters that encipher the saves")
quellan_setting(QUELLAN_DEBUG_CODE "quarkmelony" "The code that unlocks the debug panel")

quellan_setting(QUELLAN_AD_SDK_KEY
    "Zq7Lm3Kp9Rt2Vx8Nw4Hc6Jd1Fg5Sb0Ye-Ua7Io3Pe9Qr2Ws8Xd4Cv6Bn1Mk5Lj0Hg-Tf7Ry3Ue9Ia2Op8As4Df" "The advert network's key")
quellan_setting(QUELLAN_REWARDED_AD_UNIT "5e1f0a7c93b2d468" "The rewarded advert unit, until remote configuration names one")
quellan_setting(QUELLAN_ATTRIBUTION_APP_TOKEN "pw4ke9rmz2qa" "The attribution service's app token")
quellan_setting(QUELLAN_BI_EVENT_TOKEN "b7q2xk" "An event token of the attribution service that no report sends yet")
quellan_setting(QUELLAN_SOCIAL_APP_ID "100200300400500" "The social network's app id")
quellan_setting(QUELLAN_GAME_SERVICE_TEST_EVENT "QuellanTestEvent01" "The game service event that the debug panel counts up")

quellan_setting(QUELLAN_ASSET_SERVER_URL "https://assets.quellan.example/AB" "Where asset updates would be fetched from")
quellan_setting(QUELLAN_PACKAGE_ID "com.trelvik.quellan" "The game's identifier in a store")
quellan_setting(QUELLAN_STORE_URL "https://store.example/details?id=" "The store page's address, before the identifier")
quellan_setting(QUELLAN_PRIVACY_URL "https://quellan.example/privacy" "The privacy policy's address")
quellan_setting(QUELLAN_SUPPORT_MAIL "support@quellan.example" "Where feedback goes, until remote configuration says otherwise")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/Settings.h CONTENT "${settings_header}" @ONLY)
