/*
 * Builds an item amount from its table row, including the items bundled with it, and keeps the
 * number both as a BigInt and as a plain int.
 */
#include "features/workshop/model/ItemModel.h"

#include <charconv>
#include <stdexcept>

#include "data/ConstStr.h"
#include "data/DicStatic.h"
#include "data/TableText.h"
#include "engine/core/Log.h"
#include "framework/localization/Localize.h"

ItemModel::ItemModel(int id, int num) {
    InitData(id);
    SetNum(num);
}

ItemModel::ItemModel(int id, std::string_view numStr) {
    InitData(id);
    SetNum(numStr);
}

void ItemModel::InitData(int id) {
    Data = DicStatic::GetItemDataById(id);
    if (!Data) {
        const std::string message = "Null Item Id = " + std::to_string(id);
        Log::Error(message);
        throw std::invalid_argument(message);
    }
    Type = static_cast<ItemIDType>(Data->Type);
    for (const std::string& text : Data->ExtItem) {
        // An entry such as "5_300" becomes item 5 with the amount text "300". The bundled item
        // loads its own row in the same way, so the table must not contain a cycle.
        const auto parts = TableText::Entries(text, '_');
        if (!parts.empty()) ExtItems.emplace_back(TableText::Int(parts.at(0)), parts.at(1));
    }
}

void ItemModel::SetNum(int num) {
    Num = num;
    BigNum = num;
}

void ItemModel::SetNum(std::string_view numStr) {
    BigNum = TableText::Amount(numStr);
    // A text such as 3000000000 is beyond a 32-bit int, and from_chars then does not write to Num.
    std::from_chars(numStr.data(), numStr.data() + numStr.size(), Num);
}

std::string ItemModel::GetName() const { return Localize(ConstStr::ItemName + std::to_string(Data->Id)); }
std::string ItemModel::GetDesc() const { return Localize(ConstStr::ItemDesc + std::to_string(Data->Id)); }
