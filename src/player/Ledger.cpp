#include "player/Ledger.h"

namespace Ledger {
namespace {

std::string_view openSource;
int openSubject = -1;
Callback<const Entry&> listener;
Callback<> openingListener;

}  // namespace

Source::Source(std::string_view what, int subject)
    : outerWhat_(std::exchange(openSource, what)), outerSubject_(std::exchange(openSubject, subject)) {
    if (outerWhat_.empty() && openingListener) openingListener();
}

Source::~Source() {
    openSource = outerWhat_;
    openSubject = outerSubject_;
}

void Listen(Callback<const Entry&> newListener, Callback<> opening) {
    listener = std::move(newListener);
    openingListener = std::move(opening);
}

void Note(CurrencyType currency, const BigInt& change) {
    if (change != 0 && listener) listener(Entry{currency, change, openSource, openSubject});
}

}  // namespace Ledger
