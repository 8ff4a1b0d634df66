#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// A small read-only XML tree, enough for the app's tables: elements with attributes,
// children in document order and their text. An element that is not there is a null
// element: every query on it gives nothing, so lookups chain without checks.
class Xml {
public:
    Xml() = default;
    bool isNull() const { return !n; }
    QString name() const;
    // The element's own text with surrounding white space removed.
    QString text() const;
    QString attr(const QString& key) const;
    // The first child element of that name, or a null element.
    Xml child(const QString& name) const;
    // Walks child names in turn: at({"toast", "copy", "en"}).
    Xml at(const QStringList& path) const;
    QList<Xml> children() const;
    QList<Xml> children(const QString& name) const;
    int count() const;

    // Parses a document; a leading byte-order mark is fine. Gives a null element when the
    // bytes are not well-formed XML; the root element otherwise.
    static Xml parse(const QByteArray& bytes, QString* error = nullptr);

private:
    struct Node {
        QString name;
        QString text;
        QHash<QString, QString> attrs;
        QList<std::shared_ptr<Node>> kids;
    };
    explicit Xml(std::shared_ptr<Node> node) : n(std::move(node)) {}
    std::shared_ptr<Node> n;
};
