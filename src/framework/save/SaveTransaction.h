#pragma once

#include <functional>
#include <string>

inline namespace CFramework {

/// While one exists, saves wait. When the outermost ends they reach the disk together, each record as it stands then,
/// so a kill can never fall between a price and what it bought. With none, a save is stored at once.
class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    /// Has an entry written when the transaction ends. `json` is asked only then, so saving again costs nothing.
    void Add(std::string key, std::function<std::string()> json) const;

    /// For changes made straight in the stored preferences: they join the open transaction, if there is one.
    static void Flush();

    /// Saves made since the last that was tried. Those held back by a record that could not be written are not, until
    /// the next save.
    static bool HasWaitingSaves();
    /// False from a save that the disk refused, or that held a record which could not be written, until the next that
    /// is stored, which stores the refused ones too.
    static bool IsSaving();

    /// Shows the waiting saves to whoever reads the stored preferences next. The disk still waits. A record that cannot
    /// be written stays as it was stored, and keeps the whole transaction from the disk until it can.
    static void ShowToReaders();
    static void DropWaitingSaves();
};

}  // namespace CFramework
