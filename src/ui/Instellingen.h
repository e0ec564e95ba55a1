#pragma once

#include <QStringView>

// Where users send their questions; shown on the guide's last line.
inline constexpr QStringView AuthorContact = u"ratingrapportage@example.org";
