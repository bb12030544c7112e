#include "app/core/context.h"

AppContext::AppContext(QString programDir)
    : m_programDir(std::move(programDir))
{
}

AppContext::~AppContext() = default;
