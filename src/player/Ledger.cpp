/*
 * Attributes currency changes to whatever SourceScope is open, using globals as the top of a stack
 * whose lower levels live in the scopes themselves.
 */
#include "player/Ledger.h"

#include <cctype>

namespace Ledger {
namespace {

Source openSource = Source::Other;
int openSubject = -1;
int openLevel = -1;
int openCount = 0;
Callback<const Entry&> listener;
Callback<> openingListener;

}  // namespace

std::string Words(Source source) {
    std::string words;
    for (const char letter : EnumName(source)) {
        const auto byte = static_cast<unsigned char>(letter);
        // The first capital gets no space because words is still empty there.
        if (std::isupper(byte) && !words.empty()) words += ' ';
        words += static_cast<char>(std::tolower(byte));
    }
    return words;
}

SourceScope::SourceScope(Source source, int subject, int level)
    : outerSource_(std::exchange(openSource, source)),
      outerSubject_(std::exchange(openSubject, subject)),
      outerLevel_(std::exchange(openLevel, level)) {
    // Only the step from 0 to 1 open scopes calls the listener, and by then the globals already
    // hold the new source.
    if (openCount++ == 0 && openingListener) openingListener();
}

SourceScope::~SourceScope() {
    // Restoring is right only if scopes end in the reverse order of their opening, as locals do.
    openSource = outerSource_;
    openSubject = outerSubject_;
    openLevel = outerLevel_;
    --openCount;
}

void Listen(Callback<const Entry&> newListener, Callback<> opening) {
    listener = std::move(newListener);
    openingListener = std::move(opening);
}

void Note(CurrencyType currency, const BigInt& change) {
    if (change != 0 && listener) listener(Entry{currency, change, openSource, openSubject, openLevel});
}

}  // namespace Ledger
