#pragma once

#include "app/cerceve/modul.h"

// Announcements: the banner and footer pictures (tmrBannerLeft, tmrBannerRight, tmrFooter, the
// arrows, F11), the scrolling text (tmrYuruyenYazi), the contact card's chat link and the
// notifications (the login one, tmrReklam, tmrReklam2); offers DuyuruHizmeti.
std::unique_ptr<Modul> duyuruModulu();
