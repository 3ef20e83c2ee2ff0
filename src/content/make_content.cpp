/*
 * Parses command-line options into a content::ContentRequest and passes it to
 * content::generateContent, which fills the output folder. --output and --questions are required,
 * and --questions must parse as a positive integer. An optional file of option counts is checked
 * against the question count, and the parsed counts become a per-question lookup on the request.
 * Every failure prints one line to stderr and exits with status 1, and success exits with 0.
 */
#include "option_counts.h"
#include "stand_in_content.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Returns the exit status, so each check can end main with return fail(...).
int fail(const QString& message)
{
    std::fprintf(stderr, "make_content: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Pictures are drawn without a display, also on build machines that have one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed after qputenv because the application picks its platform plugin during
    // construction.
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes stand-in pictures and sounds into a program folder."));
    parser.addHelpOption();
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("Program folder to fill."),
                                          QStringLiteral("folder"));
    const QCommandLineOption questionsOption(QStringLiteral("questions"), QStringLiteral("Number of questions."),
                                             QStringLiteral("count"));
    const QCommandLineOption optionsFileOption(
        QStringLiteral("options-file"),
        QStringLiteral("Option count of each question, one line per question (default: 4 for all)."),
        QStringLiteral("file"));
    // This option takes no value name, so it is a plain flag and isSet() is its whole value.
    const QCommandLineOption quickStudyOption(QStringLiteral("quick-study-answers"),
                                              QStringLiteral("Also write the answer pictures of image/hinhanh/."));
    const QCommandLineOption moviesOption(QStringLiteral("movies"),
                                          QStringLiteral("Stand-in movie files to write into image/, comma-separated."),
                                          QStringLiteral("names"));
    parser.addOptions({outputOption, questionsOption, optionsFileOption, quickStudyOption, moviesOption});
    // process() handles --help and unknown options itself and ends the program in those cases.
    parser.process(app);

    if (!parser.isSet(outputOption) || !parser.isSet(questionsOption))
        return fail(QStringLiteral("--output and --questions are required"));
    bool numeric = false;
    // toInt rejects text such as "12x" or an empty value by clearing numeric. Zero and negative
    // numbers parse but are refused by the next check.
    const int questions = parser.value(questionsOption).toInt(&numeric);
    if (!numeric || questions < 1)
        return fail(QStringLiteral("--questions needs a positive number"));

    content::ContentRequest request;
    request.folder = parser.value(outputOption).toStdString();
    request.questions = questions;
    request.quickStudyAnswers = parser.isSet(quickStudyOption);
    // SkipEmptyParts turns "a,,b" into a and b. If the option is unset its value is empty, and no
    // movies are requested.
    for (const QString& movie : parser.value(moviesOption).split(QLatin1Char(','), Qt::SkipEmptyParts))
        request.movies.push_back(movie.toStdString());

    if (parser.isSet(optionsFileOption)) {
        QFile file(parser.value(optionsFileOption));
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.fileName() + QStringLiteral(": ") + file.errorString());
        const QByteArray text = file.readAll();
        // The question count is passed along so the parser can judge the file against it. Any
        // error message stops the program before content is generated.
        content::OptionCounts parsed = content::parseOptionCounts(std::string_view(text.constData(), text.size()), questions);
        if (!parsed.error.empty())
            return fail(file.fileName() + QStringLiteral(": ") + QString::fromStdString(parsed.error));
        // The counts vector is moved into the lambda, which indexes question - 1: question 1 reads
        // element 0. There is no bounds check, so calls are expected with 1 to questions.
        request.optionCount = [counts = std::move(parsed.counts)](int question) {
            return counts[static_cast<std::size_t>(question - 1)];
        };
    }

    // An empty string means success; any other text is reported as the failure.
    const std::string error = content::generateContent(request);
    if (!error.empty())
        return fail(QString::fromStdString(error));
    return 0;
}
