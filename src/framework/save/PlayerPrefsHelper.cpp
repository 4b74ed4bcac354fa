/*
 * Stores JSON entries in the preferences as enciphered text. `SetData` enciphers and then turns
 * the bytes into Base64, since the cipher's output can hold any byte; `GetData` undoes the two in
 * reverse order. `IsExists` and `GetData` call `SaveTransaction::ShowToReaders` before they touch
 * the preferences, and a new reader has to do the same.
 */
#include "framework/save/PlayerPrefsHelper.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "Settings.h"
#include "framework/save/SaveTransaction.h"
#include "platform/Preferences.h"

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;
constexpr std::string_view kSaveKey = QUELLAN_SAVE_KEY;
static_assert(kSaveKey.size() == kKeyBytes, "QUELLAN_SAVE_KEY must have 32 characters");

// The order counts: OpenSSL takes 0 as decipher and 1 as encipher.
enum Direction { kDecipher, kEncipher };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Cipher(Direction direction, std::string_view input, std::string_view key) {
    // OpenSSL gets only a pointer and reads 32 bytes from it, so a shorter key would be read past
    // its end.
    if (key.size() != kKeyBytes) throw std::invalid_argument("the save key must have 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Enciphering pads by 1 to 16 bytes: 5 bytes of input become 16, and 16 become 32.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, direction) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail))
        throw std::runtime_error("the text does not fit the save key");
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Five bytes give (5 + 2) / 3 * 4 = 8 characters, plus one for the zero that `EVP_EncodeBlock`
    // writes at the end; the resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    // OpenSSL counts the padding as decoded zeros.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Eight characters that end in one `=` decode to 6 bytes, less 1 for the padding, which leaves
    // 5. On bad input OpenSSL returns -1, so the size stays negative.
    const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size())) - padding;
    if (size < 0) throw std::runtime_error("the text is not Base64");
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::string PlayerPrefsHelper::RijndaelEncrypt(std::string_view plain, std::string_view key) {
    return ToBase64(Cipher(kEncipher, plain, key));
}

std::string PlayerPrefsHelper::RijndaelDecrypt(std::string_view stored, std::string_view key) {
    return Cipher(kDecipher, FromBase64(stored), key);
}

std::string PlayerPrefsHelper::Encode(std::string_view json) { return RijndaelEncrypt(json, kSaveKey); }
std::string PlayerPrefsHelper::Decode(std::string_view stored) { return RijndaelDecrypt(stored, kSaveKey); }

bool PlayerPrefsHelper::IsExists(const std::string& key) {
    SaveTransaction::ShowToReaders();
    return platform::Get<platform::Preferences>().Has(key);
}

void PlayerPrefsHelper::DeleteAll() {
    SaveTransaction::DropWaitingSaves();
    platform::Get<platform::Preferences>().DeleteAll();
    SaveTransaction::Flush();
}

void PlayerPrefsHelper::SetData(const std::string& key, std::string_view json) {
    platform::Get<platform::Preferences>().Set(key, Encode(json));
}

std::string PlayerPrefsHelper::GetData(const std::string& key) {
    SaveTransaction::ShowToReaders();
    return Decode(platform::Get<platform::Preferences>().Get(key).value());
}
