/*
 * Ends the program when no session is open; otherwise start-up continues.
 */
#include "app/core/context.h"
#include "app/shell/listemain.h"

bool TfrmListeMain::GirisAdimlari()
{
    if (!m_context.OturumAcik) {
        programiKapat();
        return false;
    }
    return true;
}
