-- Customer accounts: the electronic documents behind the ERP's account movements, the regions of
-- the provinces, and the representatives' own records of visits and collections.
--
-- The account movements themselves are the ERP's TBLCAHAR (schema.sql). Its HAREKET_TURU tells the
-- kind of a movement: 'A' carried-over balance, 'B' sales invoice, 'C' return invoice (both invoice
-- movements, an invoice stands behind them), 'D' cash, 'E' promissory note, 'G' cheque, 'H' bank
-- transfer, 'K' credit card. Debits are BORC, credits ALACAK; VADE_TARIHI is an invoice's due date
-- and a cheque's or note's maturity.
--
-- The script also brings a file of an older schema up (every statement can run again).

-- The electronic document (e-invoice or e-archive invoice) of an invoice, by its number and
-- customer: the identifier and the type the e-document viewer is asked with.
CREATE TABLE IF NOT EXISTS TB_EBELGE (
  BELGE_NO TEXT NOT NULL,
  CARI_KOD TEXT NOT NULL COLLATE TR,
  UUID TEXT NOT NULL,
  TIP TEXT NOT NULL,
  PRIMARY KEY (BELGE_NO, CARI_KOD)
);

-- The sales region of a province, as the regional ageing list groups the customers.
CREATE TABLE IF NOT EXISTS TB_BOLGE (
  IL TEXT PRIMARY KEY COLLATE TR,
  KOD_ACIKLAMA TEXT NOT NULL COLLATE TR
);

-- A representative's collection notes: any number per customer and day. They are his own notes and
-- are not posted to the ERP. The lengths are those of the server's columns.
CREATE TABLE IF NOT EXISTS TB_TAHSILATLISTESI (
  TL_INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT,
  TL_CARIKOD TEXT NOT NULL COLLATE TR CHECK (length(TL_CARIKOD) <= 35),
  TL_TARIH DATE NOT NULL,
  TL_TAHSILATSEKLI TEXT NOT NULL DEFAULT '' COLLATE TR CHECK (length(TL_TAHSILATSEKLI) <= 30),
  TL_VADE DATE,
  TL_MIKTAR REAL NOT NULL DEFAULT 0,
  TL_NOT TEXT NOT NULL DEFAULT '' CHECK (length(TL_NOT) <= 200),
  TL_KAYDEDEN TEXT NOT NULL DEFAULT '' COLLATE TR CHECK (length(TL_KAYDEDEN) <= 12)
);

-- A representative's visit: one per customer and day.
CREATE TABLE IF NOT EXISTS TB_ZIYARET (
  ZIYARET_ID INTEGER PRIMARY KEY AUTOINCREMENT,
  cari_kod TEXT NOT NULL COLLATE TR,
  tarih DATE NOT NULL,
  giristarih DATETIME,
  cikistarih DATETIME,
  notlar TEXT NOT NULL DEFAULT '',
  UNIQUE (cari_kod, tarih)
);

CREATE INDEX IF NOT EXISTS IX_TAHSILAT_CARI ON TB_TAHSILATLISTESI(TL_CARIKOD, TL_TARIH);
CREATE INDEX IF NOT EXISTS IX_TAHSILAT_TARIH ON TB_TAHSILATLISTESI(TL_TARIH);
CREATE INDEX IF NOT EXISTS IX_ZIYARET_TARIH ON TB_ZIYARET(tarih);
-- The statement walks a customer's movements in date order.
CREATE INDEX IF NOT EXISTS IX_CAHAR_TARIH ON TBLCAHAR(CARI_KOD, TARIH, INCKEYNO);

INSERT OR IGNORE INTO TB_BOLGE (IL, KOD_ACIKLAMA) VALUES
  ('İSTANBUL', 'MARMARA BÖLGESİ'), ('BURSA', 'MARMARA BÖLGESİ'), ('SAKARYA', 'MARMARA BÖLGESİ'),
  ('KOCAELİ', 'MARMARA BÖLGESİ'), ('ANKARA', 'İÇ ANADOLU BÖLGESİ'), ('KONYA', 'İÇ ANADOLU BÖLGESİ'),
  ('KAYSERİ', 'İÇ ANADOLU BÖLGESİ'), ('ESKİŞEHİR', 'İÇ ANADOLU BÖLGESİ'), ('İZMİR', 'EGE BÖLGESİ'),
  ('DENİZLİ', 'EGE BÖLGESİ'), ('ADANA', 'AKDENİZ BÖLGESİ'), ('ANTALYA', 'AKDENİZ BÖLGESİ'),
  ('MERSİN', 'AKDENİZ BÖLGESİ'), ('GAZİANTEP', 'GÜNEYDOĞU ANADOLU BÖLGESİ'),
  ('DİYARBAKIR', 'GÜNEYDOĞU ANADOLU BÖLGESİ'), ('SAMSUN', 'KARADENİZ BÖLGESİ'),
  ('TRABZON', 'KARADENİZ BÖLGESİ'), ('MALATYA', 'DOĞU ANADOLU BÖLGESİ');

-- The open debts of every customer. A customer's credits (payments, returns, a credit carried
-- over) settle his debits in the order of their due dates, the oldest first; what is left of a
-- debit is open (TUTAR). GUN counts the days since it fell due (negative while it is not due);
-- SIRA is the debit's place in that order.
CREATE VIEW IF NOT EXISTS VW_ACIKBORC AS
SELECT CARI_KOD, SIRA, FISNO, ACIKLAMA, VADE, TARIH, round(min(BORC, KUMULATIF - KAPANAN), 2) AS TUTAR,
       julianday(date(getdate())) - julianday(VADE) AS GUN
FROM (SELECT h.CARI_KOD, substr(ifnull(h.BELGE_NO, ''), 1, 20) AS FISNO, substr(ifnull(h.ACIKLAMA, ''), 1, 80) AS ACIKLAMA,
             h.VADE_TARIHI AS VADE, h.TARIH, h.BORC,
             sum(h.BORC) OVER (PARTITION BY h.CARI_KOD ORDER BY h.VADE_TARIHI, h.TARIH, h.INCKEYNO
                               ROWS UNBOUNDED PRECEDING) AS KUMULATIF,
             row_number() OVER (PARTITION BY h.CARI_KOD ORDER BY h.VADE_TARIHI, h.TARIH, h.INCKEYNO) AS SIRA,
             ifnull((SELECT sum(a.ALACAK) FROM TBLCAHAR a WHERE a.CARI_KOD = h.CARI_KOD), 0) AS KAPANAN
      FROM TBLCAHAR h
      WHERE h.BORC > 0)
WHERE KUMULATIF - KAPANAN > 0.005;
