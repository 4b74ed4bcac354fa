#pragma once

#include <string>
#include <string_view>

inline namespace CFramework {
/// The form of a save entry: Base64 of JSON enciphered with AES-256 in ECB mode.
///
/// The cipher only discourages editing by hand; the key ships with the game.
namespace PlayerPrefsHelper {

/// `key` has 32 bytes.
std::string RijndaelEncrypt(std::string_view plain, std::string_view key);
/// Throws when `stored` is not Base64 or was not made with this key.
std::string RijndaelDecrypt(std::string_view stored, std::string_view key);

/// The same two with the build's save key.
std::string Encode(std::string_view json);
std::string Decode(std::string_view stored);

bool IsExists(const std::string& key);
void DeleteAll();

/// Changes the entry; the next flush of the preferences stores it.
void SetData(const std::string& key, std::string_view json);
/// The JSON of an entry. Throws when it is missing or unreadable.
std::string GetData(const std::string& key);

}  // namespace PlayerPrefsHelper
}  // namespace CFramework
