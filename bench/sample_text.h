/*
 * Supplies germanHtml: one fixed German block with umlauts, typographic marks and CRLF line ends,
 * repeated and cut to exactly the requested characters.
 */
#pragma once

#include <QString>

// Mixed German HTML of about the given number of characters.
inline QString germanHtml(qsizetype characters) {
    const QString block = QStringLiteral(
        "<p class=\"hinweis\">Grüße aus Köln &amp; Düsseldorf – die Straße führt über "
        "die Brücke. Preis: 12,50 € (ca. ½ Stunde), Öffnungszeiten „täglich“ 9–18 Uhr.</p>\r\n"
        "<ul>\r\n<li>Äpfel, Birnen &amp; Pflaumen</li>\r\n<li>Maß: 3 × 4 m² bei 20 °C</li>\r\n"
        "</ul>\r\n<h2>Übersicht</h2>\r\n<p>Lorem ipsum dolor sit amet, consectetur adipiscing "
        "elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.</p>\r\n");
    // The +1 block guarantees enough text; for 94 characters, one block is made and its first 94
    // kept.
    return block.repeated(characters / block.size() + 1).left(characters);
}
