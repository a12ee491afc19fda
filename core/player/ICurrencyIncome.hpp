#pragma once
// The idle coin income switch of the currency manager on the game manager's
// object; the character switches it on when it is created.

namespace Tallowick::Wrenfall {

class ICurrencyIncome {
public:
    virtual ~ICurrencyIncome() = default;
    virtual void SetIdleIncomeEnabled(bool enabled) = 0;
};

} // namespace Tallowick::Wrenfall
