#pragma once

#include <QString>
#include <QStringList>

struct Programmatoestand;
struct TToernooi;

// The tournament details the pages do not give, as rows 1..9 of the details
// grid: the labels, and the values the grid proposes when it is opened.
QStringList ToernooidataLabels();
QStringList ToernooidataBeginwaarden(const TToernooi &toernooi);

// Checks the grid rows 2..9 in order and copies each into Toernooi; the first
// empty value (or a federation code that is not three characters) stops there
// with the message to show, leaving the rows before it copied. Empty when all
// rows were taken over and VoorbereidingenOK is set.
QString NeemToernooidataOver(Programmatoestand &toestand, const QStringList &labels, const QStringList &waarden);
