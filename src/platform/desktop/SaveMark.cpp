/*
 * Encodes, reads and overwrites a 24-byte record that holds a count of saves. Read opens the file
 * afresh, insists on the exact size, and has Decode check the magic and checksum before the count
 * is used. Write opens the file on first use, then keeps the descriptor for later calls. Failed
 * file calls end in a warning and an empty result or a plain return, and failing_ holds a run of
 * failed writes to one warning.
 */
#include "platform/desktop/SaveMark.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

namespace {

constexpr std::array<char, 8> kMagic{'Q', 'S', 'A', 'V', 'E', 'S', '0', '1'};

/// The magic, the count and a checksum of both, the count's bytes in little-endian order whatever the machine.
using Record = std::array<unsigned char, 24>;

// The product wraps modulo 2^64, which unsigned arithmetic defines. A change to either constant
// would make existing marks fail their check.
std::uint64_t Checksum(const unsigned char* bytes, std::size_t size) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3;
    return hash;
}

void PutNumber(unsigned char* at, std::uint64_t number) {
    // The lowest byte goes first: 258 is stored as 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(number >> (8 * i));
}

std::uint64_t GetNumber(const unsigned char* at) {
    std::uint64_t number = 0;
    // Widened before the shift, because shifting an int by 32 or more is undefined.
    for (int i = 0; i < 8; ++i) number |= std::uint64_t{at[i]} << (8 * i);
    return number;
}

Record Encode(std::uint64_t saves) {
    Record record{};
    std::memcpy(record.data(), kMagic.data(), kMagic.size());
    PutNumber(record.data() + 8, saves);
    // Goes last, since it covers the 16 bytes of magic and count written above.
    PutNumber(record.data() + 16, Checksum(record.data(), 16));
    return record;
}

std::optional<std::uint64_t> Decode(const Record& record) {
    if (std::memcmp(record.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;
    if (GetNumber(record.data() + 16) != Checksum(record.data(), 16)) return std::nullopt;
    return GetNumber(record.data() + 8);
}

/// Opens without waiting on a pipe, and keeps only a plain file.
int OpenPlainFile(const std::filesystem::path& file, int flags, std::string& failure) {
    const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        failure = std::strerror(errno);
        return -1;
    }
    struct stat status {};
    // Asks about the open descriptor and not the path, so the answer concerns the very file that
    // will be used.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = "it is not a file";
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

SaveMark::~SaveMark() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::uint64_t> SaveMark::Read() const {
    std::error_code unknown;
    // Does not follow links: a missing mark returns quietly, while a link to nowhere goes on to
    // the warning below.
    if (std::filesystem::symlink_status(file_, unknown).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    std::string failure;
    const int descriptor = OpenPlainFile(file_, O_RDONLY, failure);
    std::optional<std::uint64_t> saves;
    if (descriptor >= 0) {
        Record record{};
        struct stat status {};
        const bool isWholeSize = fstat(descriptor, &status) == 0 && status.st_size == std::ssize(record);
        const ssize_t read = isWholeSize ? pread(descriptor, record.data(), record.size(), 0) : 0;
        // A disk that fails says nothing of what the mark holds.
        failure = read < 0 ? std::strerror(errno) : "it is damaged";
        // Closed only after errno has been turned into text, because close may change it.
        close(descriptor);
        saves = read == std::ssize(record) ? Decode(record) : std::nullopt;
    }
    if (!saves)
        Log::Warning(
            fmt::format("The mark of the last save {} cannot be read and is ignored: {}", file_.string(), failure));
    return saves;
}

bool SaveMark::Open() {
    if (descriptor_ >= 0) return true;
    std::string failure;
    descriptor_ = OpenPlainFile(file_, O_WRONLY | O_CREAT, failure);
    // Cuts or extends the file to exactly one record, the only size that Read accepts. A new file
    // holds zeros until Write fills it, and Decode turns those down.
    if (descriptor_ >= 0 && ftruncate(descriptor_, std::tuple_size_v<Record>) == 0) return true;
    if (descriptor_ >= 0) {
        failure = std::strerror(errno);
        close(std::exchange(descriptor_, -1));
    }
    if (!std::exchange(failing_, true))
        Log::Warning(fmt::format("The mark of the last save {} cannot be written: {}", file_.string(), failure));
    return false;
}

void SaveMark::Write(std::uint64_t saves) {
    if (!Open()) return;
    const Record record = Encode(saves);
    // Offset 0 each time replaces the record instead of adding another. A short write counts as a
    // failure, and the descriptor stays open for the next try.
    if (pwrite(descriptor_, record.data(), record.size(), 0) == std::ssize(record)) {
        failing_ = false;
        return;
    }
    if (!std::exchange(failing_, true))
        Log::Warning(
            fmt::format("The mark of the last save {} cannot be written: {}", file_.string(), std::strerror(errno)));
}

}  // namespace platform
