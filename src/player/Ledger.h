#pragma once

#include <string>

#include "engine/core/BigInt.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "player/PropTypes.h"

/// Every change to the player's currencies, with what it paid for or where it came from: a seam for tools that weigh
/// prices against income. The game itself never listens.
namespace Ledger {

/// What a change paid for or where it came from. Tools know each by the words of its name (`MachineLevel` is
/// "machine level"); `Other` is a change made while no `SourceScope` is open. `FestivalPrize` names no change of the
/// game's: it is the festival income target that a change reaches, which a tool writes beside the change.
QUELLAN_ENUM(Source, Other, Production, MachineLevel, SpeedLevel, MachineUnlock, Truck, Field, Forklift, Centre,
             Harvester, Building, Chapter, Yard, Mission, FestivalMission, FestivalPrize, Order, DoubledOrder, Visitor,
             Advert, Scarecrow, SlotMachine, Helicopter, Offline, Chest, PiggyBank, VendingMachine, Supermarket,
             Workshop, Store, VillageCards, VillageShop, Manager, Login, Guide, Reward, Activity, Feedback);

/// "machine level" for `MachineLevel`.
std::string Words(Source source);

struct Entry {
    CurrencyType currency;
    /// Negative for what was spent.
    BigInt change;
    /// What the innermost open `SourceScope` names.
    Source source = Source::Other;
    /// The id of the machine, field or forklift that it was for, or -1.
    int subject = -1;
    /// The level that it bought (a machine's income or speed level, the one an unlocked machine starts at, a
    /// forklift's, the centre's, the harvesters' or a manager's), or -1.
    int level = -1;
};

/// Names the source of the changes made while it lives, such as a machine level or an order; the innermost one names.
/// It never lives across a routine's wait: what is bought meanwhile would be named as its, and weighed at its moment.
class SourceScope {
public:
    explicit SourceScope(Source source, int subject = -1, int level = -1);
    ~SourceScope();
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;

private:
    Source outerSource_;
    int outerSubject_;
    int outerLevel_;
};

/// One listener at a time; an empty callback stops listening. `opening`, when given, hears each outermost
/// `SourceScope` open, before anything it names has changed, so that a listener can note the moment that a purchase
/// weighs against.
void Listen(Callback<const Entry&> listener, Callback<> opening = {});
/// Called by the currencies' setters.
void Note(CurrencyType currency, const BigInt& change);

}  // namespace Ledger
