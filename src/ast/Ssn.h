#pragma once
#include <QDateTime>

// Commentary sessions: each covers a range of verses of one chapter and has a date.
class Ssn {
public:
    // The date of the session that covers the verse, local midnight; 1 January 1950 when no
    // session covers it or its date is not three numbers or no valid date
    // (year 0).
    static QDateTime ssnDte(unsigned chp, unsigned ver);
};
