// The data tool: writes the app's shipped data set from the quran LaTeX package of Debian's
// texlive-lang-arabic and the tables committed with it.
//
//   dtatool build --texlive DIR --inputs DIR --roots FILE --recitation URL --out DIR
//                 [--intros DIR [--intros-complete]]
//       writes every data file into the data folder DIR, after checking the committed roots
//       table FILE and the revelation table against the text, and the chapter introductions
//       of the intros folder against the data: a faulty or unlisted file stops the tool; a
//       listed file that is missing is reported, and stops it only with --intros-complete;
//   dtatool roots --texlive DIR --corpus DIR --inputs DIR --roots FILE
//       makes the roots table FILE (and the list of rooted words in the inputs folder) from the
//       Quranic Arabic Corpus; run once, its output is committed.
#include "Dataset.h"
#include "Fail.h"
#include "Files.h"
#include "Intros.h"
#include "KeyWords.h"
#include "Roots.h"
#include "Tex.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Shared by both modes: roots() writes this file into the inputs folder and build() reads it from
// there, so the two runs must be given the same --inputs.
const QString ROOTED = QStringLiteral("rooted.txt");

void say(const QString& line) { std::fprintf(stdout, "dtatool: %s\n", qPrintable(line)); }

// An option given with an empty value counts as missing, so a caller never gets an empty string.
// The option must also be declared in main(), as the parser gives an empty value for one it does
// not know.
QString need(const QCommandLineParser& p, const QString& option)
{
    const QString v = p.value(option);
    if (v.isEmpty())
        throw Fail(QStringLiteral("--") + option + QStringLiteral(" is missing"));
    return v;
}

// Both modes load the package through here, so roots() also needs the translation and formula
// files in place, though it uses only the Arabic verses and the verse counts.
Dataset::Sources sources(const QString& dir)
{
    auto file = [&](const QString& name) { return Files::read(dir + '/' + name); };
    Dataset::Sources s;
    s.sty = Tex::sty(file(QStringLiteral("quran.sty")));
    s.arabic = Tex::verses(file(QStringLiteral("qurantext-simple.def")), QStringLiteral("qurantext-simple.def"));
    s.persian = Tex::verses(file(QStringLiteral("qurantext-fa.translation.def")), QStringLiteral("qurantext-fa.translation.def"));
    s.english = Tex::verses(file(QStringLiteral("qurantext-en.translation.def")), QStringLiteral("qurantext-en.translation.def"));
    // The doubled backslash is C++ escaping: the macro looked for starts with a single one.
    s.persianFormula = Tex::formula(file(QStringLiteral("quran-transfa.def")), QStringLiteral("\\basmalahfa"), QStringLiteral("quran-transfa.def"));
    s.englishFormula = Tex::formula(file(QStringLiteral("quran-transen.def")), QStringLiteral("\\basmalahen"), QStringLiteral("quran-transen.def"));
    return s;
}

// Blank lines are dropped from the end only; those between paragraphs stay. A file of nothing but
// blank lines gives an empty list, which the isEmpty() test keeps last() from being called on.
QStringList tanzil(const QString& inputs)
{
    QStringList out = Files::lines(Files::read(inputs + QStringLiteral("/tanzil.txt")));
    while (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    return out;
}

// Works in memory until every check has passed: the first write comes after the roots, revelation
// and introduction checks, so a Fail from any of them leaves the output folder as it was.
int build(const QCommandLineParser& p)
{
    QElapsedTimer clock;
    clock.start();
    const QString inputs = need(p, QStringLiteral("inputs")), roots = need(p, QStringLiteral("roots"));
    const QString out = need(p, QStringLiteral("out"));
    const Dataset::Sources src = sources(need(p, QStringLiteral("texlive")));
    Dataset::Inputs in;
    in.chapterFa = Dataset::chapterNames(Files::read(inputs + QStringLiteral("/chpFa.txt")));
    in.reciters = Dataset::reciters(Files::read(inputs + QStringLiteral("/reciters.txt")));
    in.tanzil = tanzil(inputs);
    in.recitation = need(p, QStringLiteral("recitation"));
    in.keyWords = KeyWords::read(Files::read(inputs + QStringLiteral("/keyWords.txt")));
    QStringList log;
    QMap<QString, QByteArray> files;
    // A Misfit may come from reading the roots table or from building with it, so both stand in
    // this block. It is thrown again as a Fail, the type main() reports, with the command that
    // makes the table anew.
    try {
        // The raw bytes are kept beside the parsed table and must be set first, since the next
        // line parses them from here.
        in.rootsFile = Files::read(roots);
        in.roots = Roots::read(in.rootsFile, Files::read(inputs + '/' + ROOTED));
        files = Dataset::build(src, in, &log);
    } catch (const Roots::Misfit& f) {
        throw Fail(f.message() + QStringLiteral("\nThe committed roots table does not fit the text. Make it again with\n  dtatool roots "
                                                "--texlive <quran folder> --corpus <Quranic Arabic Corpus folder> --inputs ") +
                   inputs + QStringLiteral(" --roots ") + roots);
    }
    // Stands outside the --intros block so that a faulty revelation table stops every build, even
    // one that checks no introductions.
    const QList<Intros::Revelation> rev =
        Intros::revelation(Files::read(inputs + QStringLiteral("/revelation.txt")), src.sty.counts);
    const QString intros = p.value(QStringLiteral("intros"));
    if (!intros.isEmpty()) {
        // The facts come from the juz and page files just built, so the introductions are held
        // against what is about to be written. value() gives an empty array for a name that is not
        // in the map.
        const QList<Intros::Facts> facts = Intros::facts(src.sty.counts, rev, files.value(QStringLiteral("qrnSadJoz.txt")),
                                                         files.value(QStringLiteral("qrnSadPge.txt")));
        const Intros::Report r = Intros::checkFolder(intros, facts);
        // Faulty files are reported before missing ones and all in one message, so a single run
        // shows everything there is to mend.
        if (!r.problems.isEmpty())
            throw Fail(QStringLiteral("chapter introductions in %1:\n  ").arg(intros) + r.problems.join(QStringLiteral("\n  ")));
        // The total spans both languages: with 3 chapters listed for fa, 2 for en and one file
        // absent, the line below reads "1 of 5 listed".
        const int listed = int(Intros::chapters(QStringLiteral("fa")).size() + Intros::chapters(QStringLiteral("en")).size());
        if (!r.missing.isEmpty()) {
            const QString line = QStringLiteral("%1 of %2 listed chapter introductions are missing: %3")
                                     .arg(r.missing.size()).arg(listed).arg(r.missing.join(QLatin1Char(' ')));
            // The same line is either the error or a log entry. Without --intros this is not
            // reached, and --intros-complete has no effect.
            if (p.isSet(QStringLiteral("intros-complete")))
                throw Fail(line);
            log.append(line);
        }
        log.append(QStringLiteral("%1 chapter introductions checked").arg(r.files));
    }
    qint64 bytes = 0;
    // The map's keys are file names relative to the output folder, visited in sorted order.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        Files::write(out + '/' + it.key(), it.value());
        bytes += it.value().size();
    }
    // Printed only once all files are written; a run that fails shows its error without these
    // lines. as_const keeps the loop from detaching the list.
    for (const QString& l : std::as_const(log))
        say(l);
    say(QStringLiteral("%1 files, %2 bytes, written to %3 in %4 ms")
            .arg(files.size()).arg(bytes).arg(QDir::toNativeSeparators(out)).arg(clock.elapsed()));
    return 0;
}

// Here --roots names the file to write, while in build() it is the file to read.
int roots(const QCommandLineParser& p)
{
    QElapsedTimer clock;
    clock.start();
    const QString inputs = need(p, QStringLiteral("inputs")), corpus = need(p, QStringLiteral("corpus"));
    const QString target = need(p, QStringLiteral("roots"));
    const Dataset::Sources src = sources(need(p, QStringLiteral("texlive")));
    const QList<int>& counts = src.sty.counts;
    QStringList log;
    const Dataset::Text text = Dataset::text(src.arabic, counts, &log);
    const QStringList corpusVerses = Roots::corpusText(Files::read(corpus + QStringLiteral("/quran-uthmani.xml")), counts);
    const QList<Roots::Morph> morph = Roots::morphology(Files::read(corpus + QStringLiteral("/morphology.txt")));
    const QList<QList<Roots::CorpusWord>> words = Roots::attach(corpusVerses, morph, counts, &log);
    QList<Roots::Verse> table;
    int splits = 0;
    // One index, counted from 0 through the whole text, picks the same verse in the corpus words,
    // the text's words and their search forms, so the three lists must stay in step.
    for (qsizetype v = 0; v < words.size(); ++v) {
        // The splits are counted by how much the log grows: if carry() takes it from 12 lines to
        // 14, 2 are added. This holds only while carry() logs one line for each corpus word split
        // and nothing else. Lines logged earlier do not count, as the size is taken anew for each
        // verse.
        const qsizetype before = log.size();
        table.append(Roots::carry(words[v], text.words[v], text.forms[v], Roots::place(int(v), counts), &log));
        splits += int(log.size() - before);
    }
    // Must come before the two writes, so that a failed check leaves the committed tables
    // untouched.
    Roots::check(table, text.forms, counts);
    const QStringList notice{
        QStringLiteral("The roots of this file are those of the Quranic Arabic Corpus (https://corpus.quran.com), GNU General Public "
                       "License, carried word by word to the Tanzil Quran Text (Simple) through the corpus's Tanzil Quran Text (Uthmani); "
                       "words without a root stand as their search form."),
        QStringLiteral("The Tanzil project's copyright notice, reproduced as its terms ask:")};
    // The root lines come first, then one notice made of the two paragraphs above and the lines of
    // tanzil.txt.
    Files::write(target, Roots::rootLines(table) + Files::notice(notice + tanzil(inputs)).toUtf8());
    // Belongs to the table written just before: build() reads the two together, so they should be
    // committed as a pair from one run.
    Files::write(inputs + '/' + ROOTED, Roots::rootedLines(table));
    for (const QString& l : std::as_const(log))
        say(l);
    int rooted = 0, all = 0;
    for (const Roots::Verse& v : table)
        for (bool r : v.rooted) {
            ++all;
            rooted += r ? 1 : 0;
        }
    say(QStringLiteral("%1 words, %2 with a root; %3 corpus words stand for several words of the text; written %4 in %5 ms")
            .arg(all).arg(rooted).arg(splits).arg(QDir::toNativeSeparators(target)).arg(clock.elapsed()));
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dtatool"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Writes the shipped data set (build) or makes the roots table (roots)."));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("mode"), QStringLiteral("build or roots"));
    // Both modes share this one set, so the parser accepts any option in either mode and need()
    // asks for those a mode requires. An option without a value name, as the last one, is a plain
    // switch read with isSet().
    p.addOptions({
        {QStringLiteral("texlive"), QStringLiteral("Folder of the quran LaTeX package (quran.sty, qurantext-*.def)."), QStringLiteral("dir")},
        {QStringLiteral("inputs"), QStringLiteral("Folder of the committed tables (chpFa.txt, reciters.txt, tanzil.txt, rooted.txt, keyWords.txt, revelation.txt)."), QStringLiteral("dir")},
        {QStringLiteral("roots"), QStringLiteral("The roots table qrnRut.txt: read by build, written by roots."), QStringLiteral("file")},
        {QStringLiteral("recitation"), QStringLiteral("Base address of the recitation host, ending in /."), QStringLiteral("url")},
        {QStringLiteral("out"), QStringLiteral("The data folder to write."), QStringLiteral("dir")},
        {QStringLiteral("corpus"), QStringLiteral("Folder of the Quranic Arabic Corpus (morphology.txt, quran-uthmani.xml)."), QStringLiteral("dir")},
        {QStringLiteral("intros"), QStringLiteral("Folder of the chapter introductions (fa<N>.txt, en<N>.txt) to check."), QStringLiteral("dir")},
        {QStringLiteral("intros-complete"), QStringLiteral("A listed chapter introduction that is missing stops the tool.")},
    });
    // Ends the program by itself on --help or an unknown option, so nothing below runs then.
    p.process(app);
    const QStringList args = p.positionalArguments();
    try {
        // The whole list is compared, so exactly one word must be given: no mode, or "build"
        // followed by another word, ends in the Fail below.
        if (args == QStringList{QStringLiteral("build")})
            return build(p);
        if (args == QStringList{QStringLiteral("roots")})
            return roots(p);
        throw Fail(QStringLiteral("give the mode: build or roots (see --help)"));
    } catch (const Fail& f) {
        // Errors go to stderr and give exit code 1, apart from the report lines that say() sends
        // to stdout, so a calling script can tell them apart.
        std::fprintf(stderr, "dtatool: %s\n", qPrintable(f.message()));
        return 1;
    }
}
