#include "app/core/context.h"

#include "app/core/settings.h"

AppContext::AppContext(QString programDir)
    : m_programDir(std::move(programDir)), m_properties(std::make_unique<TProperties>(m_programDir)),
      m_ayar(std::make_unique<TAyar>())
{
}

AppContext::~AppContext() = default;
