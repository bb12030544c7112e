/*
 * Builds the owned objects in member order: the settings read from programDir first, the data
 * module last, and the data module is handed the context itself.
 */
#include "app/core/context.h"

#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"

AppContext::AppContext(QString programDir)
    : m_programDir(std::move(programDir)), m_properties(std::make_unique<TProperties>(m_programDir)),
      m_ayar(std::make_unique<TAyar>()), m_user(std::make_unique<TProgramUser>()),
      m_stokBilgi(std::make_unique<TStokBilgi>()), m_dataModul(std::make_unique<TDataListeModul>(*this))
{
}

AppContext::~AppContext() = default;
