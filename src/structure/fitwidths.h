#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

// Widens the widgets below pRoot whose form-given width limits would cut their current texts:
// one-line labels, buttons and spin boxes get at least their text's width, and frames or groups with a least
// width get at least what their content needs. Called again after a language switch, it measures
// from the form's limits, so shorter texts get the designed widths back.
void fitWidthsToTexts(QWidget* pRoot);

// Makes the layouts below pRoot (and its own) measure their items afresh: they keep the sizes of
// the previous texts until the next layout pass.
void dropLayoutCaches(QWidget* pRoot);

// Gives a box room for its longest entry. A box that measured itself while empty keeps that
// narrow measure after it is filled, and the layout may then cut its entries.
void fitComboToItems(QComboBox* pBox);

// Gives a line edit room to show nLength of the widest of strChars whole, without scrolling: a width
// fixed in the form holds them in one font only. A wider form width stays.
void fitLineEditToChars(QLineEdit* pEdit, const QString& strChars, int nLength);

// The width pLabel asks for to show the widest text of strShape's form: every digit of strShape
// replaced by one digit, each digit in turn. The label keeps its text.
int widestDigitsWidth(QLabel* pLabel, const QString& strShape);

// Gives a label room for every text of strShape's form (see widestDigitsWidth), so that no number or
// time of that form is cut and none lays out the page when shown. A wider form width stays.
void fitLabelToDigits(QLabel* pLabel, const QString& strShape);
