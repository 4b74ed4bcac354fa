#pragma once

#include <string_view>

#include "engine/core/BigInt.h"
#include "engine/core/Callback.h"
#include "player/PropTypes.h"

/// Every change to the player's currencies, with what it paid for or where it came from: a seam for tools that weigh
/// prices against income. The game itself never listens.
namespace Ledger {

struct Entry {
    CurrencyType currency;
    /// Negative for what was spent.
    BigInt change;
    /// What the innermost open `Source` names; empty when none is open.
    std::string_view source;
    /// The id of the machine, field or forklift that it was for, or -1.
    int subject = -1;
};

/// Names what the changes made while it lives are for, such as "machine level" or "order"; the innermost one names.
/// `what` must outlive it, as a literal does. It never lives across a routine's wait: what is bought meanwhile would
/// be named as its, and weighed at its moment.
class Source {
public:
    explicit Source(std::string_view what, int subject = -1);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

private:
    std::string_view outerWhat_;
    int outerSubject_;
};

/// One listener at a time; an empty callback stops listening. `opening`, when given, hears each outermost `Source`
/// open, before anything it names has changed, so that a listener can note the moment that a purchase weighs against.
void Listen(Callback<const Entry&> listener, Callback<> opening = {});
/// Called by the currencies' setters.
void Note(CurrencyType currency, const BigInt& change);

}  // namespace Ledger
