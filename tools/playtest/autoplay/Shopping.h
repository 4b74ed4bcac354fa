#pragma once

class Newcomer;

/// Spends the chapter's money: on the next chapter when it can be paid, else on what will bring that day nearer.
void GoShopping(Newcomer& me);
