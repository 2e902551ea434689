#pragma once

class QString;
class QWidget;

// Asks whether Save As may replace a file that exists, as Qt's own save dialog words it; true
// replaces. No is the default, so one Enter keeps the file.
bool AskToReplace(QWidget *parent, const QString &fileName);
