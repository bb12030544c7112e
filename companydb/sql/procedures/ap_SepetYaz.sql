-- @params: @CARIKOD TEXT, @STOKKODU TEXT, @MIKTAR REAL, @PLASIYERMI TEXT, @PLASIYERKODU TEXT, @TERMINALNO INTEGER, @CEPISK REAL, @KAYITID TEXT, @SPNOT TEXT, @OZELFIYAT REAL, @EKLE BIT
-- One basket row per customer and product (the table's unique key), written in one step
-- whether or not the row is there, so that two clients adding the same product at the same moment
-- leave one row. @EKLE 0: the quantity replaces the row's (the add-to-basket dialog showed it);
-- 1: it is added to the row's (a product put in from a list without looking at the basket). The
-- writer of the row becomes the one who wrote last. On the server this is one MERGE ... WITH (HOLDLOCK).
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      sp_not, OZELFIYAT)
VALUES (@CARIKOD, @STOKKODU, ifnull(@MIKTAR, 0), ifnull(@PLASIYERMI, 'H'), ifnull(@PLASIYERKODU, ''),
        ifnull(@TERMINALNO, 0), ifnull(@CEPISK, 0), ifnull(@KAYITID, ''), ifnull(@SPNOT, ''), ifnull(@OZELFIYAT, 0))
ON CONFLICT (cari_kodu, stok_kodu) DO UPDATE SET
  miktar = CASE WHEN ifnull(@EKLE, 0) <> 0 THEN tb_sepet.miktar + excluded.miktar ELSE excluded.miktar END,
  plasiyermi = excluded.plasiyermi,
  plasiyer_kodu = excluded.plasiyer_kodu,
  terminal_no = excluded.terminal_no,
  cep_isk = excluded.cep_isk,
  kayit_id = excluded.kayit_id,
  sp_not = excluded.sp_not,
  OZELFIYAT = excluded.OZELFIYAT;
