#pragma once

#include <QStringView>

// Where users send their questions; shown on the guide's last line. A
// distributor sets it when configuring: -DRR_AUTHOR_CONTACT=adres@voorbeeld.nl
inline constexpr QStringView AuthorContact = u"" RR_AUTHOR_CONTACT;
