#pragma once

#include <QString>

/// The kinds of document, by the letters of their keys and of `rct_det.vrec_type`.
enum class DocumentKind : char {
    None = ' ',
    Sale = 'S',
    Purchase = 'P',
    Return = 'R',  ///< or a note
    Draft = 'D',   ///< a payment or receipt
    Voucher = 'V', ///< one line of it
    JobCard = 'J',
};

/// Names one document. A blank key stands for a document that is not saved yet.
struct DocumentKey {
    DocumentKind kind = DocumentKind::None;
    int number = 0;

    bool is_blank() const { return kind == DocumentKind::None; }

    /// "S123": the form in which a report's row holds it, and by which `switch_prog` opens the document.
    QString text() const { return static_cast<char>(kind) + QString::number(number); }

    friend bool operator==(const DocumentKey&, const DocumentKey&) = default;
};

/// The texts of the keys of each kind.
inline QString sale_key(int order_no) { return DocumentKey{DocumentKind::Sale, order_no}.text(); }
inline QString purchase_key(int pno) { return DocumentKey{DocumentKind::Purchase, pno}.text(); }
inline QString return_key(int return_no) { return DocumentKey{DocumentKind::Return, return_no}.text(); }
inline QString draft_key(int d_rec_no) { return DocumentKey{DocumentKind::Draft, d_rec_no}.text(); }
inline QString voucher_key(int v_rec_no) { return DocumentKey{DocumentKind::Voucher, v_rec_no}.text(); }
inline QString job_card_key(int jcno) { return DocumentKey{DocumentKind::JobCard, jcno}.text(); }
