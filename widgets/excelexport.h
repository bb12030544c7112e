#pragma once

#include <QString>
#include <optional>

class Grid;

// The spreadsheet export of every grid ("Excel'e Aktar").

// Asks for a file name in the save dialog "SaveDialogExcel" (opened through runModal) and writes
// the grid there. False when the user cancelled; a file that can not be written raises
// std::runtime_error with the reason.
bool SaveToExcel(Grid &grid);

// Writes every row of the grid (in the order shown) and its visible columns (in view order, with
// their captions as the first row) to an .xlsx file. Numbers and dates stay numbers and dates and
// carry the column's display format as the spreadsheet's number format, so the sheet shows what
// the grid shows and still computes; icon columns give their codes. Raises std::runtime_error.
void saveGridToXlsx(const Grid &grid, const QString &path);

// The spreadsheet number format for a display format of the grid (",0.00;-,0.00" gives
// "#,##0.00;\"-\"#,##0.00"); nothing when the format is not a number format the sheet can show.
std::optional<QString> excelNumberFormat(const QString &displayFormat);
