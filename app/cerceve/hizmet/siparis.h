#pragma once

// Orders.
class SiparisHizmeti
{
public:
    static constexpr const char *HizmetAdi = "SiparisHizmeti";
    virtual ~SiparisHizmeti() = default;

    // Opens the order balances at start (option SiparisBakiyeGorunsun): fetches them and answers
    // whether there are rows (the frame then shows the orders page).
    virtual bool acilistaBakiyeleriGetir() = 0;
};
