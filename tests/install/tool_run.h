/*
 * Runs a program to its end, without a shell or a time limit, and returns its exit code and both
 * outputs. A program that cannot start or crashes keeps the exit code -1, so it never counts as
 * succeeded.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of a command-line tool, with what it wrote.
struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;

    bool succeeded() const { return exitCode == 0; }
    // For a failed check's message.
    QByteArray report() const { return (output + errors).toUtf8(); }
};

inline ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    // waitForFinished() is also false when the program never started.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        run.errors = program + QStringLiteral(": ") + process.errorString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}
