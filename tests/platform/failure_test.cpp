/*
 * Tests how failures are built from errno values or codes and how they are shown. failureFromErrno
 * maps each errno to a numeric code with a German text, and standardErrorText joins that text and
 * "Laufzeit-Fehlercode: n" with a carriage return.
 */
#include "platform/failure.h"

#include <cerrno>
#include <gtest/gtest.h>

TEST(Failure, ErrnoMapsOntoTheCodesCallersDecideOn) {
    const struct {
        int errorNumber;
        int code;
    } cases[] = {
        {ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 70}, {EROFS, 70},  {ENXIO, 68},
        {EIO, 71},    {ENOSPC, 75},  {EINVAL, 5},  {ENOEXEC, 5}, {EMFILE, 75},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureFromErrno(c.errorNumber).code, c.code) << c.errorNumber;
}

TEST(Failure, StandardErrorTextJoinsTextAndCodeWithCarriageReturn) {
    const Failure failure = failureWithCode(53);
    EXPECT_EQ(standardErrorText(failure),
              QStringLiteral("Datei nicht gefunden\rLaufzeit-Fehlercode: 53"));
}

TEST(Failure, FullDiskSaysSo) {
    EXPECT_EQ(failureFromErrno(ENOSPC).text, QStringLiteral("Datenträger voll"));
}

TEST(Failure, OutOfMemorySaysSo) {
    EXPECT_EQ(standardErrorText(failureWithCode(FailureCode::OutOfMemory)),
              QStringLiteral("Nicht genügend Arbeitsspeicher\rLaufzeit-Fehlercode: 7"));
}
