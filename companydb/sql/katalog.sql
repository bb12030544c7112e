-- The catalogue's attachments beyond the one picture a product points at: the ERP keeps any number
-- of documents per product, and the picture window shows each of them. TBLEVRAK is read as the ERP
-- shows it: the product's own picture first, then its further documents in the order they came.
CREATE TABLE IF NOT EXISTS TB_STOKEVRAK (
  EVRAK_ID INTEGER PRIMARY KEY AUTOINCREMENT,
  KOD TEXT NOT NULL COLLATE TR,
  DOSYAADI TEXT NOT NULL,
  BILGI BLOB
);
CREATE INDEX IF NOT EXISTS IX_STOKEVRAK_KOD ON TB_STOKEVRAK(KOD);

DROP VIEW IF EXISTS TBLEVRAK;
CREATE VIEW TBLEVRAK AS
SELECT KOD, DOSYAADI, BILGI FROM (
  SELECT s.STOK_KODU AS KOD, r.DOSYAADI, r.BILGI, 0 AS SIRA
  FROM TB_STOKSABIT s
  JOIN TB_RESIM r ON r.RESIM_ID = s.RESIM_ID
  WHERE s.RESIM_ID > 0
  UNION ALL
  SELECT e.KOD, e.DOSYAADI, e.BILGI, e.EVRAK_ID AS SIRA
  FROM TB_STOKEVRAK e
)
ORDER BY KOD, SIRA;

-- A product's movements are read per code and year, and a stock list reads the movements of a period.
CREATE INDEX IF NOT EXISTS IX_STHAR_TARIH ON TBLSTHAR(STHAR_TARIH, STHAR_GCKOD);

-- The list price changes of the products, so that the lists can tell which prices changed lately.
CREATE TABLE IF NOT EXISTS TB_FIYATDEGISIM (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT,
  STOK_KODU TEXT NOT NULL COLLATE TR,
  TARIH DATE NOT NULL,
  ESKI_FIAT REAL NOT NULL DEFAULT 0,
  YENI_FIAT REAL NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS IX_FIYATDEGISIM_TARIH ON TB_FIYATDEGISIM(TARIH);
CREATE INDEX IF NOT EXISTS IX_FIYATDEGISIM_STOK ON TB_FIYATDEGISIM(STOK_KODU, TARIH);

-- The web catalogues the distributor offers its dealers beside the search: a caption and the
-- address opened in the program's browser, in the order the distributor gives them.
CREATE TABLE IF NOT EXISTS TB_KATALOG (
  KATALOG_ID INTEGER PRIMARY KEY AUTOINCREMENT,
  KATALOG_ISIM TEXT NOT NULL,
  KATALOG_ADRES TEXT NOT NULL,
  SIRA INTEGER NOT NULL DEFAULT 0
);
-- The demo company's catalogues, written once (the script also runs over an existing file).
INSERT INTO TB_KATALOG (KATALOG_ISIM, KATALOG_ADRES, SIRA)
SELECT isim, adres, sira FROM (
  SELECT 'TEVRA OTO Ürün Kataloğu 2025' AS isim, 'https://katalog.tevraoto.example/urun/2025' AS adres, 1 AS sira
  UNION ALL SELECT 'Fren Sistemleri Kataloğu', 'https://katalog.tevraoto.example/fren', 2
  UNION ALL SELECT 'Filtre Uygulama Listesi', 'https://katalog.tevraoto.example/filtre?yil=2025&dil=tr', 3
  UNION ALL SELECT 'Aydınlatma ve Elektrik', 'https://katalog.tevraoto.example/elektrik', 4
)
WHERE NOT EXISTS (SELECT 1 FROM TB_KATALOG);
