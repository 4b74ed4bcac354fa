#pragma once

class Text;

/// A price in gems, on any panel.
namespace GemPrice {

/// In red while the player cannot pay it.
void Show(Text& label, int gems);
/// Takes the gems, or else opens the shop where they are sold and gives false.
bool PayOrVisitShop(int gems);

}  // namespace GemPrice
