#pragma once

#include "records/verdict.h"

#include <QString>

// What each identifier check screen answers when "Controlla" is pressed, for
// the entry as it stands. A verdict that names the entry says the text
// cannot be checked (a wrong length, nothing typed): the window stays open
// with the focus on the entry. Any other verdict is the result of the check,
// and the window closes after it.

// 11 digits: valid (with the issuing VAT office when the table knows it) or wrong.
Verdict partitaIvaVerdict(const QString &entry);
// 16 characters: valid or wrong.
Verdict codiceFiscaleVerdict(const QString &entry);
// Some text: valid (with the kind of card when known) or wrong.
Verdict cardNumberVerdict(const QString &entry);
// 27 characters once trimmed, blanks inside counted: valid or wrong.
Verdict ibanVerdict(const QString &entry);
