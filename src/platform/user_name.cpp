/*
 * Returns the account user's name: on Windows the USERNAME variable, elsewhere the first
 * comma-separated part of the password entry's name field, falling back to the login name.
 */
#include "platform/user_name.h"

#ifdef Q_OS_WIN
#include <QtGlobal>

QString accountUserName() {
    return qEnvironmentVariable("USERNAME");
}
#else
#include <pwd.h>
#include <unistd.h>

QString accountUserName() {
    const passwd* account = getpwuid(getuid());
    // Without a password entry the USER variable is the only source.
    if (!account)
        return qEnvironmentVariable("USER");
    // The name field may carry further comma-separated parts (room, telephone).
    const QString fullName = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "")
                                 .section(QLatin1Char(','), 0, 0)
                                 .trimmed();
    if (!fullName.isEmpty())
        return fullName;
    return QString::fromLocal8Bit(account->pw_name ? account->pw_name : "");
}
#endif
