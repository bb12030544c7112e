-- @params: @SIPNO INTEGER, @PLASIYERMI TEXT, @PLASIYERKODU TEXT, @TERMINALNO INTEGER, @KAYITID TEXT
-- Puts every line of an order into its customer's basket again: a product already in the basket
-- (one row per customer and product, whoever wrote it) gets the order's quantity on top, the
-- others come in as new approved lines of the calling user with their notes.
SET @CARI = (SELECT cari_kodu FROM tb_siparis WHERE siparis_no = @SIPNO);
IF @CARI IS NULL THEN
  RAISE 'Sipariş bulunamadı';
END IF;
UPDATE tb_sepet
SET miktar = miktar + (SELECT sum(d.miktar) FROM tb_siparisdetay d
                       WHERE d.siparis_no = @SIPNO AND d.stok_kodu = tb_sepet.stok_kodu)
WHERE cari_kodu = @CARI
  AND stok_kodu IN (SELECT stok_kodu FROM tb_siparisdetay WHERE siparis_no = @SIPNO);
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      sp_not, OZELFIYAT, sp_onay)
SELECT @CARI, d.stok_kodu, sum(d.miktar), ifnull(@PLASIYERMI, 'H'), ifnull(@PLASIYERKODU, ''), ifnull(@TERMINALNO, 0),
       0, ifnull(@KAYITID, ''), ifnull(min(d.sp_not), ''), 0, 1
FROM tb_siparisdetay d
WHERE d.siparis_no = @SIPNO
  AND NOT EXISTS (SELECT 1 FROM tb_sepet b WHERE b.cari_kodu = @CARI AND b.stok_kodu = d.stok_kodu)
GROUP BY d.stok_kodu
ORDER BY min(d.SIRA);
