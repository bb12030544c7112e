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
-- The demo company's other branches (Ankara, İzmir) write their own documents too.
INSERT OR IGNORE INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (1, 'E'), (2, 'E');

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

-- Delivery notes from order balances and order closing (the ERP's own views of its stock cards and
-- customers, which the order-merge window and its control sheet read over the ERP connection).

-- The web order's lines reserved for a customer until its ERP delivery note is written.
CREATE TABLE IF NOT EXISTS tb_siparis_temp (
  siparis_no INTEGER NOT NULL,
  stok_kodu TEXT NOT NULL COLLATE TR,
  miktar REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (siparis_no, stok_kodu)
);

-- The ERP's stock card with its main-warehouse balance.
CREATE VIEW IF NOT EXISTS KVZ_VW_STOKSABIT AS
SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.MARKA, ifnull(b.BAKIYE0, 0) AS STOK_BAKIYE
FROM TB_STOKSABIT s
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID;

-- Warehouse balances of a stock card (DEPO1 the main warehouse).
CREATE VIEW IF NOT EXISTS KVZ_VW_STOKBAKIYE AS
SELECT s.STOK_KODU, ifnull(b.BAKIYE0, 0) AS DEPO1, ifnull(b.BAKIYE1, 0) AS DEPO2, ifnull(b.BAKIYE2, 0) AS DEPO3,
       ifnull(b.BAKIYE3, 0) AS DEPO4
FROM TB_STOKSABIT s
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID;

-- The ERP's stock master (its group code is the brand) and its extra fields (KULL1S the shelf).
CREATE VIEW IF NOT EXISTS TBLSTSABIT AS
SELECT STOK_KODU, URETICI_KODU, STOK_ADI, MARKA AS GRUP_KODU, KDV_ORANI FROM TB_STOKSABIT;
CREATE VIEW IF NOT EXISTS TBLSTSABITEK AS
SELECT STOK_KODU, RAF_KODU AS KULL1S FROM TB_STOKSABIT;

-- The ERP's customer master.
CREATE VIEW IF NOT EXISTS TBLCASABIT AS
SELECT cari_kod AS CARI_KOD, cari_isim AS CARI_ISIM, adres1 AS CARI_ADRES, il AS CARI_IL, ilce AS CARI_ILCE,
       tel1 AS CARI_TEL, PLASIYER_KODU
FROM TB_CARISABIT;

-- The tables as the ERP's query object names them: order lines (SIPATRA) and stock movements
-- (STHAR). Closing an order line writes through them.
CREATE VIEW IF NOT EXISTS SIPATRA AS SELECT * FROM TBLSIPATRA;
CREATE TRIGGER IF NOT EXISTS TR_SIPATRA_DEGISTIR INSTEAD OF UPDATE ON SIPATRA
BEGIN
  UPDATE TBLSIPATRA SET STHAR_HTUR = new.STHAR_HTUR, YEDEK17 = new.YEDEK17 WHERE INCKEYNO = old.INCKEYNO;
END;
CREATE VIEW IF NOT EXISTS STHAR AS SELECT * FROM TBLSTHAR;
CREATE TRIGGER IF NOT EXISTS TR_STHAR_DEGISTIR INSTEAD OF UPDATE ON STHAR
BEGIN
  UPDATE TBLSTHAR SET STHAR_SIP_TURU = new.STHAR_SIP_TURU WHERE INCKEYNO = old.INCKEYNO;
END;

-- A delivery-note line finds the order line it delivers.
CREATE INDEX IF NOT EXISTS IX_SIPATRA_FIS ON TBLSIPATRA(FISNO, STRA_SIPKONT);
CREATE INDEX IF NOT EXISTS IX_STHAR_SIPNUM ON TBLSTHAR(STHAR_SIPNUM, STOK_KODU);
