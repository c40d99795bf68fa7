#pragma once

#include <QString>

// The user's full name from the system account, else the login name, else empty.
QString accountUserName();
