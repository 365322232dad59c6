#include "accounts/providers/ExternalAuth.h"

#include "moc_ExternalAuth.cpp"
