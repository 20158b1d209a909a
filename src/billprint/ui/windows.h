#pragma once

namespace dispatch {
struct Opening;
class Screens;
} // namespace dispatch

namespace billprint {

/// Adds the windows of the documents without an item table and of cheques.
void add_document_screens(dispatch::Screens& screens);

/// A party's bills of a period, from which its acknowledgement, dues slip and Form 22 print
/// (`frmpartybills`).
void frmpartybills(const dispatch::Opening& opening);
/// The quotations of the year, entered, kept and printed (`frmquotation`).
void frmquotation(const dispatch::Opening& opening);
/// The cheque formats: each element's place on the leaf, font and texts (`frmchqsetup`).
void frmchqsetup(const dispatch::Opening& opening);
/// The cheque format of each bank account (`frmchqbank`).
void frmchqbank(const dispatch::Opening& opening);
/// The crossing of a saved cheque payment, chosen before the cheque is shown for printing (`FRMCHQPRINTCRT`).
void frmchqprintcrt(const dispatch::Opening& opening);

} // namespace billprint
