-- Order management beyond the order tables of schema.sql: the watch list, the balance requests,
-- the views of the order pages and the rule that keeps a line's net price with its discounts.
-- Every object is made only when missing, so that an older file gets them on opening (migration).

-- Products a customer waits for, with the quantity he wants; one row per customer and product.
-- onay is the tick of the arrivals window (1: move it into the basket).
CREATE TABLE IF NOT EXISTS tb_stoktakiplistesi (
  INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT,
  CARI_KODU TEXT NOT NULL COLLATE TR,
  STOK_KODU TEXT NOT NULL COLLATE TR,
  MIKTAR REAL NOT NULL DEFAULT 0,
  onay INTEGER NOT NULL DEFAULT 0,
  KAYIT_ZAMANI DATETIME NOT NULL DEFAULT (getdate())
);
CREATE INDEX IF NOT EXISTS IX_STOKTAKIP_CARI ON tb_stoktakiplistesi(CARI_KODU, STOK_KODU);

-- Requests about open ERP order balances: ship ('SEVK') or cancel ('IPTAL') a line; 'A' active
-- until head office closes it ('K').
CREATE TABLE IF NOT EXISTS tb_siparisbakiyeislem (
  inc_key_no INTEGER PRIMARY KEY AUTOINCREMENT,
  cari_kod TEXT NOT NULL COLLATE TR,
  islem_tarih DATE,
  stok_kodu TEXT NOT NULL COLLATE TR,
  siparis_no TEXT NOT NULL DEFAULT '' COLLATE TR,
  kalan_miktar REAL NOT NULL DEFAULT 0,
  islem TEXT NOT NULL DEFAULT '' COLLATE TR,
  durum TEXT NOT NULL DEFAULT 'A' COLLATE TR,
  ACIKLAMA TEXT NOT NULL DEFAULT '',
  KAYITID TEXT NOT NULL DEFAULT '' COLLATE TR,
  TERMINALNO INTEGER NOT NULL DEFAULT 0,
  kapatan_kullanici TEXT NOT NULL DEFAULT '' COLLATE TR,
  kapatma_tarihi DATETIME
);
CREATE INDEX IF NOT EXISTS IX_BAKIYEISLEM_DURUM ON tb_siparisbakiyeislem(durum, cari_kod);

-- The order heads of a customer's order tab: waiting (and those whose transfer failed, which wait
-- again), and transferred to the ERP with the document number.
CREATE VIEW IF NOT EXISTS view_bekleyen_siparisler AS
SELECT s.siparis_no, s.cari_kodu, s.tarih, s.genel_toplam, s.siparis_not, s.onaylanmis, s.entegre_no,
       s.onaylayan, s.aktaran AS AKTARAN, s.onay_tarih, s.siparis_yanit, s.gonderen_id
FROM tb_siparis s
WHERE s.onaylanmis IN ('H', 'X');

CREATE VIEW IF NOT EXISTS view_onaylanmis_siparisler AS
SELECT s.siparis_no, s.cari_kodu, s.tarih, s.genel_toplam, s.siparis_not, s.onaylanmis, s.entegre_no,
       s.onaylayan, s.aktaran AS AKTARAN, s.onay_tarih, s.siparis_yanit, s.gonderen_id
FROM tb_siparis s
WHERE s.onaylanmis = 'E';

-- An order line as the order pages show it: the net price is the gross price with the line's six
-- discounts, the amounts are rounded to kuruş.
CREATE VIEW IF NOT EXISTS view_siparis_satirlari AS
SELECT d.inckeyno, d.siparis_no, d.SIRA, d.stok_kodu, ifnull(k.STOK_ADI, '') AS stok_adi,
       ifnull(k.URETICI_KODU, '') AS URETICI_KODU, ifnull(k.MARKA, '') AS MARKA, d.miktar, d.netfiyat AS net_fiat,
       round(d.miktar * d.netfiyat, 2) AS nettutar,
       round(round(d.miktar * d.netfiyat, 2) * (1.0 + d.kdv_orani / 100.0), 2) AS kdvnettutar,
       d.kayit_id AS KAYIT_ID
FROM tb_siparisdetay d
LEFT JOIN TB_STOKSABIT k ON k.STOK_KODU = d.stok_kodu;

-- A line whose quantity or discounts change (the order-detail window) keeps its net price: the
-- gross price with the six discounts, as the order saved it.
CREATE TRIGGER IF NOT EXISTS TR_SIPARISDETAY_NETFIYAT
AFTER UPDATE OF isk1, isk2, isk3, isk4, isk5, isk6, brutfiyat ON tb_siparisdetay
BEGIN
  UPDATE tb_siparisdetay
  SET netfiyat = round(NEW.brutfiyat * (1.0 - NEW.isk1 / 100.0) * (1.0 - NEW.isk2 / 100.0) * (1.0 - NEW.isk3 / 100.0)
                       * (1.0 - NEW.isk4 / 100.0) * (1.0 - NEW.isk5 / 100.0) * (1.0 - NEW.isk6 / 100.0), 4)
  WHERE inckeyno = NEW.inckeyno;
END;
