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
    // bytes are not well-formed XML or nest elements deeper than MAX_DEPTH; the root element
    // otherwise.
    static Xml parse(const QByteArray& bytes, QString* error = nullptr);
    // Far deeper than any of the app's tables goes.
    static constexpr int MAX_DEPTH = 256;

private:
    struct Node {
        Node() = default;
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;
        // Frees the subtree it alone holds without recursion, however deep it is.
        ~Node();
        QString name;
        QString text;
        QHash<QString, QString> attrs;
        QList<std::shared_ptr<Node>> kids;
    };
    explicit Xml(std::shared_ptr<Node> node) : n(std::move(node)) {}
    std::shared_ptr<Node> n;
};
