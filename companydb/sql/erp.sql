-- The ERP layer's tables. In the reference installation the ERP's documents live in the company
-- database (the ERP connection opens the same file): customer orders (TBLSIPAMAS, TBLSIPATRA,
-- FTIRSIP '6'), delivery notes (TBLFATUIRS FTIRSIP '3' and TBLSTHAR lines linked to their order
-- lines) and the extra fields of both (TBLFATUEK). What the transfer of web orders writes beyond
-- what the lists read comes in here, with the numbering of each document series and the branch's
-- sales-document parameters.
--
-- Every statement can run again; the columns the ERP layer adds to the ERP tables are added by the
-- program when missing (erpSutunlari in referencedb.cpp).

-- The last number given in a series, per branch and document kind. A document number is the
-- series letter followed by 14 digits.
CREATE TABLE IF NOT EXISTS TBLSERINO (
  SUBE_KODU INTEGER NOT NULL DEFAULT 0,
  FTIRSIP TEXT NOT NULL,
  SERI TEXT NOT NULL,
  SONNO INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (SUBE_KODU, FTIRSIP, SERI)
);

-- The branch's sales-document parameters: C_YEDEK16 'E' applies the customers' price conditions.
CREATE TABLE IF NOT EXISTS TBLSFATUPRM (
  SUBE_KODU INTEGER PRIMARY KEY,
  C_YEDEK16 TEXT
);
INSERT OR IGNORE INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (0, 'E');

-- Order heads: the totals, the VAT mode, the representative, the project and the transport the
-- transfer writes. ACIKLAMA holds the web order's number.

-- Order lines: the price the ERP computed for the line (STHAR_FIYAT, with the customer's factor),
-- the list and currency prices it copied, VAT, the representative and the project.

-- The further extra fields of a head (the transfer fills 8 to 14).

-- A repeated transfer looks the web order up by the head's description.
CREATE INDEX IF NOT EXISTS IX_SIPAMAS_ACIKLAMA ON TBLSIPAMAS(ACIKLAMA, CARI_KODU);

-- The embedded installation's ERP tables are the company database's own: an empty ERP company
-- name opens the company file (the demo's former name named no file).
UPDATE tb_ayarlar SET vtsunucu_dbase = '' WHERE vtsunucu_dbase = 'TEVRA';
